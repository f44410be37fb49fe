/*
 * Fits a log cell's height to its text; until Init has cached the rect, SetData changes the text
 * but not the size.
 */
#include "games/tienlen/views/panels/TienLenMessageCellView.h"

namespace quorva::games::tienlen {

void TienLenMessageCellView::Init() {
    tf = &ui::RectTransform::of(gameObject());
}

void TienLenMessageCellView::SetData(const std::string& msg) {
    auto* text = TxtMessage.get();
    if (text == nullptr) {
        return;
    }
    text->setText(msg);
    if (ui::RectTransform* rect = tf; rect != nullptr) {
        // The height is read after setText so that it belongs to the new message; the width is
        // kept.
        rect->setSizeDelta({rect->sizeDelta().x, text->preferredHeight()});
    }
}

}  // namespace quorva::games::tienlen
