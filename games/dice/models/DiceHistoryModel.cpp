/*
 * Adds rows to the front of the dice history and drops the oldest beyond the limit.
 */
#include "games/dice/models/DiceHistoryModel.h"

#include "platform/log/Log.h"

namespace quorva::games::dice {

void DiceHistoryModel::Add(std::shared_ptr<HistoryItem> item) {
    if (!item) {
        log::warning("DiceHistoryModel::Add no row given");
        return;
    }
    _history.insert(_history.begin(), std::move(item));
    // One row goes in per call, so removing one is enough: a 21st row pushes out the first one
    // added.
    if (_history.size() > MAX_ROWS) {
        _history.pop_back();
    }
}

}  // namespace quorva::games::dice
