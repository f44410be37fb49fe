/*
 * Stores its three values independently: setting one leaves the others alone and nothing is
 * checked, so keeping the selection free of duplicates and in step with the hand is up to the
 * caller.
 */
#pragma once

#include "games/tienlen/models/ICardModel.h"

namespace quorva::games::tienlen {

// The own hand as plain values: nothing selected, no cards, force card 0.
class CardModel : public ICardModel {
  public:
    const CardList& SelectedCards() const override { return selected_; }
    void SelectedCards(CardList cards) override { selected_ = std::move(cards); }
    const CardList& PrivateCards() const override { return private_; }
    void PrivateCards(CardList cards) override { private_ = std::move(cards); }
    std::int32_t ForceCardId() const override { return forceCardId_; }
    void ForceCardId(std::int32_t id) override { forceCardId_ = id; }

  private:
    CardList selected_;
    CardList private_;
    std::int32_t forceCardId_ = 0;
};

}  // namespace quorva::games::tienlen
