/*
 * Flattens what a slot room's models hold into one newline-separated text, so two moments in a
 * room's life can be compared as plain strings. It reads each model through the fixture's get and
 * changes none of the order between calls.
 */
#include "tests/games/slots/SlotRoomFixture.h"

namespace quorva::games::slots::testing {

std::string SlotRoomFixture::models() {
    std::string out;
    auto add = [&out](const std::string& part) { out += part + "\n"; };
    auto slot = get<ISlotModel>();
    add(json::write(*slot->GetMachineItem()));
    add(json::write(*slot->GetSpinItem()));
    add(json::write(slot->LineWinList()));
    add(json::write(slot->BonusWinItem()) + json::write(slot->ScatterWinItem()));
    // Three values share one line without a separator: 1, 0 and 1 read as "101".
    add(std::to_string(static_cast<int>(slot->PayType())) + std::to_string(slot->IsSpectator()) +
        std::to_string(slot->CheckTriggerBonus()));
    add(std::to_string(get<ISlotStateModel>()->GameState()));
    add(json::write(*get<ISlotUserModel>()->SlotUserItem()));
    // Reels are numbered from 1 in both models, hence the bounds.
    for (int reel = 1; reel <= 5; ++reel) {
        const auto& cells = get<ISlotVisibleReelModel>()->ReelVisibleItem().Reel(reel);
        // A reel with no window is written as "none", which keeps it distinct from a reel whose
        // window is an empty list.
        add(cells ? json::write(*cells) : "none");
        add(json::write(get<ISlotReelModel>()->ReelList(reel)));
    }
    add(json::write(get<ISlotLineModel>()->LineList()));
    add(json::write(*get<ISlotMachineListModel>()->GetMachineList()));
    for (const auto& card : get<ISlotBonusCardModel>()->GetBonusCardList()) {
        add(json::write(*card));
    }
    add(json::write(*get<ISlotBonusModel>()->BonusItem()));
    add(json::write(*get<ISlotDoubleDownModel>()->DoubleDownItem()));
    add(json::write(*get<ISlotProgressiveModel>()->ProgressiveItem()));
    for (const auto& row : get<ISlotHistoryModel>()->HistoryList()) {
        add(json::write(*row));
    }
    return out;
}

}  // namespace quorva::games::slots::testing
