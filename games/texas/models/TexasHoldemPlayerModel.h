#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "games/texas/models/ModelProperty.h"
#include "protocol/texas/TexasGiftItems.h"

namespace quorva::games::texas {

using Cards = std::vector<std::int32_t>;
using GiftList = std::vector<protocol::texas::TexasGiftItem>;

// One seated player as the table knows it. Seats are server seats 0 to 8
// (PosOnServer) and their rotated places (PosOnClient).
class ITexasHoldemPlayerModel {
  public:
    virtual ~ITexasHoldemPlayerModel() = default;

    QUORVA_ABSTRACT_PROPERTY(std::string, AvatarKey)
    QUORVA_ABSTRACT_PROPERTY(std::string, UserKey)
    QUORVA_ABSTRACT_PROPERTY(std::string, Username)
    QUORVA_ABSTRACT_PROPERTY(std::string, GenderKey)
    QUORVA_ABSTRACT_PROPERTY(std::int32_t, PosOnServer)
    QUORVA_ABSTRACT_PROPERTY(std::int32_t, PosOnClient)
    QUORVA_ABSTRACT_PROPERTY(std::int64_t, Credit)
    QUORVA_ABSTRACT_PROPERTY(std::int64_t, CurrentBet)
    // A KeyStatusPlayer value, or kStatusCall.
    QUORVA_ABSTRACT_PROPERTY(std::int32_t, StatusPlayer)
    QUORVA_ABSTRACT_PROPERTY(std::int64_t, TotalMoneyOnTable)
    QUORVA_ABSTRACT_PROPERTY(bool, IsOnGame)
    // Has acted in the current betting round.
    QUORVA_ABSTRACT_PROPERTY(bool, IsBet)
    QUORVA_ABSTRACT_PROPERTY(bool, IsShowCard)
    QUORVA_ABSTRACT_PROPERTY(std::int64_t, RemainTime)
    QUORVA_ABSTRACT_PROPERTY(std::int64_t, ThinkingTime)
    QUORVA_ABSTRACT_PROPERTY(std::optional<std::vector<std::int64_t>>, CurrentBetMin)
    // Two card ids; 0 is a card face down.
    QUORVA_ABSTRACT_PROPERTY(texas::Cards, Cards)
    QUORVA_ABSTRACT_PROPERTY(GiftList, StayGifts)

    // Forgets the player and the hand; chips, bets, seats and times stay.
    virtual void ClearData() = 0;
};

// A seat model: the hole cards start face down ([0, 0]), all else empty or 0.
class TexasHoldemPlayerModel : public ITexasHoldemPlayerModel {
  public:
    QUORVA_MODEL_PROPERTY(std::string, AvatarKey)
    QUORVA_MODEL_PROPERTY(std::string, UserKey)
    QUORVA_MODEL_PROPERTY(std::string, Username)
    QUORVA_MODEL_PROPERTY(std::string, GenderKey)
    QUORVA_MODEL_PROPERTY(std::int32_t, PosOnServer, 0)
    QUORVA_MODEL_PROPERTY(std::int32_t, PosOnClient, 0)
    QUORVA_MODEL_PROPERTY(std::int64_t, Credit, 0)
    QUORVA_MODEL_PROPERTY(std::int64_t, CurrentBet, 0)
    QUORVA_MODEL_PROPERTY(std::int32_t, StatusPlayer, 0)
    QUORVA_MODEL_PROPERTY(std::int64_t, TotalMoneyOnTable, 0)
    QUORVA_MODEL_PROPERTY(bool, IsOnGame, false)
    QUORVA_MODEL_PROPERTY(bool, IsBet, false)
    QUORVA_MODEL_PROPERTY(bool, IsShowCard, false)
    QUORVA_MODEL_PROPERTY(std::int64_t, RemainTime, 0)
    QUORVA_MODEL_PROPERTY(std::int64_t, ThinkingTime, 0)
    QUORVA_MODEL_PROPERTY(std::optional<std::vector<std::int64_t>>, CurrentBetMin)
    QUORVA_MODEL_PROPERTY(texas::Cards, Cards, 0, 0)
    QUORVA_MODEL_PROPERTY(GiftList, StayGifts)

    void ClearData() override;
};

}  // namespace quorva::games::texas
