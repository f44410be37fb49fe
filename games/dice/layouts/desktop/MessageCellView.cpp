/*
 * Writes one activity line as rich text, skipping a row without a text component.
 */
#include "games/dice/layouts/desktop/MessageCellView.h"

namespace quorva::games::dice {

void MessageCellView::SetData(const std::string& text) {
    if (auto* t = message.get()) {
        t->setRichText(true);
        t->setText(text);
    }
}

}  // namespace quorva::games::dice
