/*
 * Writes one machine's id, player and counters into the row's texts and keeps a copy of the
 * machine for the press. SetData can run again on the same row with another machine.
 */
#include "games/slots/layouts/desktop/SlotMachineCellView.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichText.h"

namespace quorva::games::slots {
namespace {

void put(engine::Ref<ui::Text>& text, const std::string& value) {
    if (text) {
        text->setText(value);
    }
}

}  // namespace

void SlotMachineCellView::SetData(const protocol::slots::MachineItem& m) {
    // The press handler reads this copy, so it has to change together with the texts.
    MachineItem = m;
    put(MachineIdText, "M #" + ui::escapeRichText(m.MachineId.value_or("")));
    put(PlayerText, ui::escapeRichText(m.UserName.value_or("")));
    put(SpinCountText, "Spin: " + std::to_string(m.SpinCount));
    put(BonusCountText, "Bonus: " + std::to_string(m.BonusCount));
    put(TH5Text, "Th5: " + std::to_string(m.ScatterCount5));
    put(TH6Text, "Th6: " + std::to_string(m.ScatterCount6));
    put(TH7Text, "Th7: " + std::to_string(m.ScatterCount7));
    put(TH8Text, "Th8: " + std::to_string(m.ScatterCount8));
    put(TH9Text, "Th9: " + std::to_string(m.ScatterCount9));
    if (auto* button = gameObject().getComponent<ui::Button>()) {
        // The callback and the machine are looked up at press time, so a callback assigned after
        // SetData still works, and a row without one ignores the press.
        button->onClick.replace([this] {
            const Clicked& clicked = CellMachineClicked;
            const std::optional<protocol::slots::MachineItem>& machine = MachineItem;
            if (clicked && machine) {
                clicked(*machine);
            }
        });
    }
}

}  // namespace quorva::games::slots
