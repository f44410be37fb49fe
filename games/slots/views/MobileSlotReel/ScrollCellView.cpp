/*
 * Sets a cell's symbol and hides it through alpha alone, so a hidden cell stays active and keeps
 * its sprite and its place.
 */
#include "games/slots/views/MobileSlotReel/ScrollCellView.h"

#include "platform/engine/CloneMap.h"

namespace quorva::games::slots {

void ScrollCellView::SetData(const ui::SpritePtr& sprite) {
    if (Img) {
        Img->setSprite(sprite);
    }
}

void ScrollCellView::ShowImage() {
    if (Img) {
        Img->setColor({1, 1, 1, 1});
    }
}

void ScrollCellView::HideImage() {
    if (Img) {
        Img->setColor({1, 1, 1, 0});
    }
}

}  // namespace quorva::games::slots
