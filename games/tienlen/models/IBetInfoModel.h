#pragma once

#include <optional>
#include <vector>

#include "games/tienlen/rules/TienLenCard.h"
#include "protocol/tienlen/TienLenMessages.h"

namespace quorva::games::tienlen {

// The cards on the table: the last group of the round, the groups before it
// (oldest first) and the last turn record. No events.
class IBetInfoModel {
  public:
    virtual ~IBetInfoModel() = default;

    virtual const CardList& CurrentCards() const = 0;
    virtual void CurrentCards(CardList cards) = 0;
    virtual const std::vector<CardList>& MovedCards() const = 0;
    virtual void MovedCards(std::vector<CardList> moved) = 0;
    virtual const std::optional<protocol::tienlen::TienLenStepInfo>& CurrentBetInfo() const = 0;
    virtual void CurrentBetInfo(std::optional<protocol::tienlen::TienLenStepInfo> info) = 0;
};

}  // namespace quorva::games::tienlen
