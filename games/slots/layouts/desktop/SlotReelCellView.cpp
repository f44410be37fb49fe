/*
 * Keeps the reel item and shows its symbol name, escaped, with the stop number; a missing name
 * leaves just the number.
 */
#include "games/slots/layouts/desktop/SlotReelCellView.h"

#include <string>

#include "platform/ui/RichText.h"

namespace quorva::games::slots {

void SlotReelCellView::SetData(const protocol::slots::ReelItem& data) {
    ReelItem = data;
    if (testText) {
        testText->setText(ui::escapeRichText(data.SymbolName.value_or("")) + " (" +
                          std::to_string(data.StopNum) + ")");
    }
}

}  // namespace quorva::games::slots
