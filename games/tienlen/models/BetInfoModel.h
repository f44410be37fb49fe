/*
 * Keeps three values that are replaced whole: a setter takes its argument by value and moves it
 * in, and a getter returns a const reference into the model, so what a caller reads changes with
 * the next set and must not outlive the model.
 */
#pragma once

#include "games/tienlen/models/IBetInfoModel.h"

namespace quorva::games::tienlen {

// The cards on the table as plain values; starts with none.
class BetInfoModel : public IBetInfoModel {
  public:
    const CardList& CurrentCards() const override { return current_; }
    void CurrentCards(CardList cards) override { current_ = std::move(cards); }
    const std::vector<CardList>& MovedCards() const override { return moved_; }
    void MovedCards(std::vector<CardList> moved) override { moved_ = std::move(moved); }
    const std::optional<protocol::tienlen::TienLenStepInfo>& CurrentBetInfo() const override {
        return info_;
    }
    void CurrentBetInfo(std::optional<protocol::tienlen::TienLenStepInfo> info) override {
        info_ = std::move(info);
    }

  private:
    CardList current_;
    std::vector<CardList> moved_;
    std::optional<protocol::tienlen::TienLenStepInfo> info_;
};

}  // namespace quorva::games::tienlen
