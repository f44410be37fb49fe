/*
 * Shows one machine of the list and passes a press on it to the CellMachineClicked callback.
 */
#include "games/slots/views/MobileSlotMachineList/MobileSlotMachineCellView.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/RichText.h"

namespace quorva::games::slots {
namespace {

void put(engine::Ref<ui::Text>& text, const std::string& value) {
    if (text) {
        text->setText(value);
    }
}

}  // namespace

void MobileSlotMachineCellView::SetData(const protocol::slots::MachineItem& m) {
    MachineItem = m;
    // The id and user name are escaped so that markup characters in them show as plain text. A
    // missing id leaves just "M #".
    put(MachineIdText, "M #" + ui::escapeRichText(m.MachineId.value_or("")));
    put(PlayerText, ui::escapeRichText(m.UserName.value_or("")));
    put(SpinCountText, "Spin: " + std::to_string(m.SpinCount));
    put(BonusCountText, "Bonus: " + std::to_string(m.BonusCount));
    put(TH5Text, "Th5: " + std::to_string(m.ScatterCount5));
    put(TH6Text, "Th6: " + std::to_string(m.ScatterCount6));
    put(TH7Text, "Th7: " + std::to_string(m.ScatterCount7));
    put(TH8Text, "Th8: " + std::to_string(m.ScatterCount8));
    put(TH9Text, "Th9: " + std::to_string(m.ScatterCount9));
    if (BtnBG) {
        // The handler keeps its own copy of the machine, so a press reports the one given to the
        // latest SetData, even if MachineItem is changed directly.
        BtnBG->onClick.replace([this, m] { CellMachine_OnClick(m); });
    }
}

void MobileSlotMachineCellView::SetColor(std::int64_t color) {
    auto* image = BtnBG ? BtnBG->gameObject().getComponent<ui::Image>() : nullptr;
    if (image != nullptr) {
        // Odd values get the light blue and even ones white. Comparing with 0 also covers negative
        // odd values, as -3 % 2 is -1.
        image->setColor(color % 2 != 0 ? ui::Color{0.77254903f, 0.9098039f, 1.0f, 1.0f}
                                       : ui::Color::white());
    }
}

void MobileSlotMachineCellView::CellMachine_OnClick(const protocol::slots::MachineItem& m) {
    // Calling an empty std::function throws, so a press without a callback set is ignored.
    if (CellMachineClicked) {
        CellMachineClicked(m);
    }
}

}  // namespace quorva::games::slots
