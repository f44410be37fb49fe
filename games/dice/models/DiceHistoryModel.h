#pragma once

#include <cstddef>

#include "games/dice/models/IDiceHistoryModel.h"

namespace quorva::games::dice {

// Starts empty; holds what it is given, newest first.
class DiceHistoryModel : public IDiceHistoryModel {
  public:
    static constexpr std::size_t MAX_ROWS = 20;

    const std::vector<std::shared_ptr<HistoryItem>>& HistoryList() const override {
        return _history;
    }
    void Add(std::shared_ptr<HistoryItem> item) override;

  private:
    std::vector<std::shared_ptr<HistoryItem>> _history;
};

}  // namespace quorva::games::dice
