/*
 * Declares the activity lists, their event names and the two limits that pruning works with.
 * inject supplies the dispatcher and the setting model; until then rows are still stored, but
 * without events, and Remove_10 logs and returns. Readers get the lists by reference, while
 * changes go through the methods.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "games/dice/models/IDiceMessageModel.h"
#include "games/dice/models/IDiceSettingModel.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Injector.h"

namespace quorva::games::dice {

// Both lists start empty; pruning reads the game id from the setting model.
class DiceMessageModel : public IDiceMessageModel {
  public:
    static constexpr std::string_view EVENT_UPDATE_ALL = "dice_message_add_all";
    static constexpr std::string_view EVENT_UPDATE_MY = "dice_message_add_my";
    // RemoveAll sends this one event for both lists, in place of the two update events.
    static constexpr std::string_view EVENT_REMOVE_ALL = "dice_message_clear";
    // Pruning runs on game ids that are multiples of this ...
    static constexpr std::int32_t PRUNE_EVERY = 20;
    // ... and keeps this many games back.
    static constexpr std::int32_t GAMES_KEPT = 10;

    void inject(ioc::Injector& injector) {
        dispatcher = injector.get<ioc::EventDispatcher>();
        diceSettingModel = injector.get<IDiceSettingModel>();
    }

    void AddAll(DiceActivityItemData row) override;
    void AddMy(DiceActivityItemData row) override;
    // This is the live list, not a copy: adding or pruning can invalidate iterators and row
    // references taken from it.
    const std::vector<DiceActivityItemData>& AllList() const override { return _allList; }
    const std::vector<DiceActivityItemData>& MyList() const override { return _myList; }
    void ClearAll() override { _allList.clear(); }
    void ClearMy() override { _myList.clear(); }
    void RemoveAll() override;
    void Remove_10() override;

    std::shared_ptr<ioc::EventDispatcher> dispatcher;
    std::shared_ptr<IDiceSettingModel> diceSettingModel;

  private:
    void announce(std::string_view name);

    std::vector<DiceActivityItemData> _allList;
    std::vector<DiceActivityItemData> _myList;
};

}  // namespace quorva::games::dice
