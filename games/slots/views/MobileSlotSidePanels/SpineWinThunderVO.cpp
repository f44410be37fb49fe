/*
 * Fills the banner's three parts independently, so one left unset does not keep the others from
 * showing their share of the win.
 */
#include "games/slots/views/MobileSlotSidePanels/SpineWinThunderVO.h"

#include "platform/ui/RichText.h"

namespace quorva::games::slots {

void SpineWinThunderVO::SetData(const std::string& name, int index, std::int64_t value) {
    if (TxtName) {
        TxtName->setText(ui::escapeRichText(name));
    }
    if (TxtIndex) {
        TxtIndex->setText(std::to_string(index));
    }
    if (WinValue) {
        WinValue->RunCountTo(value, "");
    }
}

}  // namespace quorva::games::slots
