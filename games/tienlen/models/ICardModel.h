#pragma once

#include <cstdint>

#include "games/tienlen/rules/TienLenCard.h"

namespace quorva::games::tienlen {

// The player's own hand: the cards raised, the hand, and the card the next
// play must contain. No events.
class ICardModel {
  public:
    virtual ~ICardModel() = default;

    // No card twice.
    virtual const CardList& SelectedCards() const = 0;
    virtual void SelectedCards(CardList cards) = 0;
    virtual const CardList& PrivateCards() const = 0;
    virtual void PrivateCards(CardList cards) = 0;
    virtual std::int32_t ForceCardId() const = 0;
    virtual void ForceCardId(std::int32_t id) = 0;
};

}  // namespace quorva::games::tienlen
