/*
 * Turns a press into a raised or lowered card and keeps the model's selection in step. Select
 * picks Pop or UnPop by IsSelected, and both test that flag again, so it is flipped only after
 * they return; flipping it first would make them do nothing.
 */
#include "games/tienlen/layouts/desktop/DefaultTienLenCardView.h"

#include "common/behaviours/AnchorsToCorners.h"
#include "games/tienlen/views/objects/TienLenCardView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace quorva::games::tienlen {

void DefaultTienLenCardView::onCreate() {
    if (auto* button = getComponent<ui::Button>()) {
        button->onClick.add([this] { Select(); });
    }
}

int DefaultTienLenCardView::CompareTo(const DefaultTienLenCardView& other) const {
    // A view without a card counts as id 0.
    const int mine = CardValue ? CardValue->id : 0;
    const int theirs = other.CardValue ? other.CardValue->id : 0;
    // Gives -1, 0 or 1: ids 7 and 12 give 0 - 1 = -1.
    return (mine > theirs) - (mine < theirs);
}

void DefaultTienLenCardView::Select() {
    if (IsSelected) {
        if (IsForceSelected) {
            return;
        }
        UnPop();
    } else {
        Pop();
    }
    IsSelected = !IsSelected;
}

void DefaultTienLenCardView::moveBy(float quarters) {
    engine::Vector3 at = gameObject().localPosition();
    // The shift is relative: at a height of 120, 1 adds 30 and -1 takes the same 30 away.
    at.y += quarters * 0.25F * ui::RectTransform::of(gameObject()).height();
    gameObject().setLocalPosition(at);
}

void DefaultTienLenCardView::Pop() {
    if (IsSelected) {
        return;
    }
    moveBy(1);
    if (auto* anchors = getComponent<common::AnchorsToCorners>()) {
        anchors->FitAnchors();
    }
    if (cardModel && CardValue) {
        AddSelected(*cardModel, *CardValue);
    }
}

void DefaultTienLenCardView::UnPop() {
    if (!IsSelected) {
        return;
    }
    moveBy(-1);
    if (cardModel && CardValue) {
        RemoveSelected(*cardModel, *CardValue);
    }
}

}  // namespace quorva::games::tienlen
