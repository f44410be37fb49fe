/*
 * Turns a tap on a hand card into a vertical shift and an edit of the model's selection list. The
 * button handler runs Select, which calls Pop or UnPop and then flips IsSelected; both shift the
 * card through moveBy. The list is edited by taking a copy, changing it and setting it back on the
 * model, with cards matched by id.
 */
#include "games/tienlen/views/objects/TienLenCardView.h"

#include <algorithm>

#include "common/behaviours/AnchorsToCorners.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace quorva::games::tienlen {

void AddSelected(ICardModel& model, const TienLenCard& card) {
    CardList selected = model.SelectedCards();
    // A card whose id is already in the list leaves the model untouched, so its setter is not
    // called.
    if (std::none_of(selected.begin(), selected.end(),
                     [&](const TienLenCard& c) { return c.id == card.id; })) {
        selected.emplace_back(card);
        model.SelectedCards(std::move(selected));
    }
}

void RemoveSelected(ICardModel& model, const TienLenCard& card) {
    CardList selected = model.SelectedCards();
    std::erase_if(selected, [&](const TienLenCard& c) { return c.id == card.id; });
    model.SelectedCards(std::move(selected));
}

void TienLenCardView::onCreate() {
    if (auto* button = getComponent<ui::Button>()) {
        button->onClick.add([this] { Select(); });
    }
}

// A view without a card counts as id 0: comparing id 7 with such a view gives 7, and the reverse
// gives -7.
int TienLenCardView::CompareTo(const TienLenCardView& other) const {
    const int mine = CardValue ? CardValue->id : 0;
    const int theirs = other.CardValue ? other.CardValue->id : 0;
    return mine - theirs;
}

void TienLenCardView::Select() {
    if (IsForceSelected) {
        return;
    }
    if (IsSelected) {
        UnPop();
    } else {
        Pop();
    }
    IsSelected = !IsSelected;
}

void TienLenCardView::moveBy(float quarters) {
    auto& rect = ui::RectTransform::of(gameObject());
    engine::Vector3 at = gameObject().localPosition();
    // For a card 200 high, Pop adds 50 to y and UnPop takes the same 50 away.
    at.y += quarters * 0.25F * rect.height();
    gameObject().setLocalPosition(at);
}

void TienLenCardView::Pop() {
    moveBy(1);
    if (auto* anchors = getComponent<common::AnchorsToCorners>()) {
        anchors->FitAnchors();
    }
    // The card is already raised here, so a missing model costs only the entry in the selection.
    if (!cardModel) {
        log::error("card model NULLLLLL");
        return;
    }
    if (CardValue) {
        AddSelected(*cardModel, *CardValue);
    }
}

void TienLenCardView::UnPop() {
    moveBy(-1);
    if (cardModel && CardValue) {
        RemoveSelected(*cardModel, *CardValue);
    }
}

}  // namespace quorva::games::tienlen
