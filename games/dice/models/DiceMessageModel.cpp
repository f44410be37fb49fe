/*
 * Keeps two separate lists of activity rows and announces changes by event name alone, without the
 * row. A row added to one list is not copied to the other. Remove_10 trims both by game id.
 */
#include "games/dice/models/DiceMessageModel.h"

#include "platform/log/Log.h"

namespace quorva::games::dice {

void DiceMessageModel::announce(std::string_view name) {
    if (dispatcher) {
        dispatcher->dispatch(name);
    }
}

void DiceMessageModel::AddAll(DiceActivityItemData row) {
    _allList.push_back(std::move(row));
    announce(EVENT_UPDATE_ALL);
}

void DiceMessageModel::AddMy(DiceActivityItemData row) {
    _myList.push_back(std::move(row));
    announce(EVENT_UPDATE_MY);
}

void DiceMessageModel::RemoveAll() {
    _allList.clear();
    _myList.clear();
    announce(EVENT_REMOVE_ALL);
}

void DiceMessageModel::Remove_10() {
    const auto setting = diceSettingModel ? diceSettingModel->DiceSettingItem() : nullptr;
    if (!setting) {
        log::warning("DiceMessageModel::Remove_10 no table setting yet");
        return;
    }
    const std::int32_t game = setting->CurrentGameId;
    if (game % PRUNE_EVERY != 0) {
        return;
    }
    // Game 40 gives 30: rows with Index 29 or lower go, 30 and up stay. Game 41 has already
    // returned above. Widening first keeps the subtraction from overflowing.
    const std::int64_t keep = std::int64_t{game} - GAMES_KEPT;
    const auto old = [keep](const DiceActivityItemData& row) { return row.Index < keep; };
    std::erase_if(_myList, old);
    std::erase_if(_allList, old);
    // Both events go out even when no row was old enough to drop.
    announce(EVENT_UPDATE_MY);
    announce(EVENT_UPDATE_ALL);
}

}  // namespace quorva::games::dice
