#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "games/texas/models/ModelProperty.h"
#include "games/texas/models/TexasHoldemPlayerModel.h"
#include "protocol/texas/TexasResultItems.h"

namespace quorva::games::texas {

using PlayerModelPtr = std::shared_ptr<ITexasHoldemPlayerModel>;
// Seated players by user key, in the order they were added.
using PlayerDictionary = std::vector<std::pair<std::string, PlayerModelPtr>>;

// The seated players of one table, whose turn it is, who acted last, the
// seat rotation and the last showdown result. Seats and the rotation offset
// lie in 0 to 8; the handlers drop events naming other server seats.
class IManagerPlayerModel {
  public:
    virtual ~IManagerPlayerModel() = default;

    // The server seat shown at client seat 0.
    QUORVA_ABSTRACT_PROPERTY(std::int32_t, DifPosServer)
    // User key of the player to act; empty when nobody is.
    QUORVA_ABSTRACT_PROPERTY(std::string, CurrentPlayer)
    QUORVA_ABSTRACT_PROPERTY(std::string, PrevPlayer)
    QUORVA_ABSTRACT_PROPERTY(std::int64_t, PrevBet)
    QUORVA_ABSTRACT_PROPERTY(std::int64_t, RemainTime)
    virtual const PlayerDictionary& DicPlayers() const = 0;
    virtual void DicPlayers(PlayerDictionary players) = 0;

    // Adds the model under its user key; a key already seated keeps its model.
    virtual void PlayerSitdown(PlayerModelPtr info) = 0;
    // Clears and removes the model of that key; an absent key changes nothing.
    virtual void PlayerUnSitdown(const std::string& userKey) = 0;
    // Null for the empty key or one not seated.
    virtual PlayerModelPtr GetPlayer(const std::string& userKey) const = 0;
    // The first model in dictionary order at that server seat, or null.
    virtual PlayerModelPtr GetPlayer(std::int32_t posOnServer) const = 0;
    // The first model in dictionary order at that client seat, or null.
    virtual PlayerModelPtr GetPlayerByPos(std::int32_t posOnClient) const = 0;
    // Copies the seat's player, money, status, times and IsBet from `info`;
    // logs "player == null" when the key is not seated.
    virtual void UpdateInfoPlayer(const std::string& userKey,
                                  const ITexasHoldemPlayerModel& info) = 0;
    // A new betting round: every player dealt in and not folded must act
    // again, except an all-in player, who has nothing left to do.
    virtual void ResetIsBet() = 0;
    // (client + DifPosServer) mod 9.
    virtual std::int32_t GetPosOnServer(std::int32_t posOnClient) const = 0;
    // (server - DifPosServer + 9) mod 9; undoes GetPosOnServer.
    virtual std::int32_t GetPosOnClient(std::int32_t posOnServer) const = 0;

    QUORVA_ABSTRACT_PROPERTY(bool, MeOnSit)
    QUORVA_ABSTRACT_PROPERTY(protocol::texas::TexasCalculatingInfo, CalculatingInfoObject)
};

// The seat manager of one room context; owns the seat models it holds.
class ManagerPlayerModel : public IManagerPlayerModel {
  public:
    static constexpr std::int32_t kSeatCount = 9;

    QUORVA_MODEL_PROPERTY(std::int32_t, DifPosServer, 0)
    QUORVA_MODEL_PROPERTY(std::string, CurrentPlayer)
    QUORVA_MODEL_PROPERTY(std::string, PrevPlayer)
    QUORVA_MODEL_PROPERTY(std::int64_t, PrevBet, 0)
    QUORVA_MODEL_PROPERTY(std::int64_t, RemainTime, 0)
    const PlayerDictionary& DicPlayers() const override { return players_; }
    void DicPlayers(PlayerDictionary players) override { players_ = std::move(players); }

    void PlayerSitdown(PlayerModelPtr info) override;
    void PlayerUnSitdown(const std::string& userKey) override;
    PlayerModelPtr GetPlayer(const std::string& userKey) const override;
    PlayerModelPtr GetPlayer(std::int32_t posOnServer) const override;
    PlayerModelPtr GetPlayerByPos(std::int32_t posOnClient) const override;
    void UpdateInfoPlayer(const std::string& userKey, const ITexasHoldemPlayerModel& info) override;
    void ResetIsBet() override;
    std::int32_t GetPosOnServer(std::int32_t posOnClient) const override;
    std::int32_t GetPosOnClient(std::int32_t posOnServer) const override;

    QUORVA_MODEL_PROPERTY(bool, MeOnSit, false)
    QUORVA_MODEL_PROPERTY(protocol::texas::TexasCalculatingInfo, CalculatingInfoObject)

  private:
    PlayerDictionary players_;
};

}  // namespace quorva::games::texas
