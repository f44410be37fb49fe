#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "games/tienlen/models/ITienLenPlayerModel.h"
#include "protocol/tienlen/TienLenMessages.h"

namespace quorva::games::tienlen {

using StatusPtr = std::shared_ptr<protocol::tienlen::TienLenStatus>;

// The table: four seats (0..3), its state and the last snapshot. Until
// InitComplete the event handlers drop the server's events.
class ITienLenGameModel {
  public:
    virtual ~ITienLenGameModel() = default;

    virtual bool InitComplete() const = 0;
    virtual void InitComplete(bool done) = 0;
    virtual std::int32_t GameState() const = 0;
    // Stores the state and dispatches "tienlen_game_state_changed", also
    // when it does not change.
    virtual void GameState(std::int32_t state) = 0;
    virtual void UpdateGameInfo(const protocol::tienlen::TienLenGameInfo& gameInfo) = 0;
    virtual void UpdateGameStatus(StatusPtr status) = 0;
    // None outside 0..3.
    virtual PlayerModelPtr GetPlayer(std::int32_t index) const = 0;
    // An empty seat model for none; then "tienlen_update_player" with index.
    // An index outside 0..3 changes nothing.
    virtual void UpdatePlayer(std::int32_t index, PlayerModelPtr playerModel) = 0;
    virtual void SetLastestCards(protocol::tienlen::CardIds cards) = 0;
    virtual std::int32_t GetPlayersCount() const = 0;
    virtual const protocol::tienlen::CardIds& GetLastestCards() const = 0;
    virtual void UpdateFlipCards(const protocol::tienlen::TienLenFlipCardInfo& info) = 0;
    // The record of the first seat with exactly that key; none otherwise.
    virtual PlayerItemPtr GetPlayer(const std::string& userKey) const = 0;
    virtual const std::string& HoldInfo() const = 0;
    virtual void HoldInfo(std::string info) = 0;
    virtual bool IsClearWin() const = 0;
    virtual void IsClearWin(bool value) = 0;
    virtual bool IsCheckHotCard() const = 0;
    virtual void IsCheckHotCard(bool value) = 0;
    virtual StatusPtr Status() const = 0;
    virtual void Status(StatusPtr status) = 0;
    virtual std::int64_t UnSitHolderCredit() const = 0;
    virtual void UnSitHolderCredit(std::int64_t credit) = 0;
    virtual std::int64_t HoldAmount() const = 0;
    virtual void HoldAmount(std::int64_t amount) = 0;
    virtual const std::string& PrevPlayerKey() const = 0;
    virtual void PrevPlayerKey(std::string key) = 0;
};

}  // namespace quorva::games::tienlen
