/*
 * Shows the bank and the slider's range, and raises Buy with the raw slider position. init() only
 * wires the buttons; UpdateView() sets the range and bank text from roomItem and bankItem,
 * counting a missing one as 0.
 */
#include "common/room_views/screens/RoomBuyInView.h"

#include <algorithm>

#include "platform/ui/RichText.h"

namespace quorva::common {

void RoomBuyInView::init() {
    if (auto* b = buyButton.get()) {
        b->onClick.add([this] { OnBuyInClick(); });
    }
    if (auto* b = closeButton.get()) {
        b->onClick.add([this] { OnCloseClick(); });
    }
}

void RoomBuyInView::UpdateView() {
    const std::int64_t coin = bankItem ? bankItem->Coin : 0;
    const std::int64_t max = roomItem ? roomItem->WithdrawMax : 0;
    // A maximum of 0 means no room limit: 500 coins give 200 with a maximum of 200, but 500 with a
    // maximum of 0.
    const std::int64_t upper = max != 0 ? std::min(coin, max) : coin;
    if (auto* s = slider.get()) {
        s->setMaxValue(static_cast<float>(upper));
        s->setMinValue(static_cast<float>(roomItem ? roomItem->WithdrawMin : 0));
        // Each update puts the slider back to half the upper end, so 200 gives 100.
        s->setValue(static_cast<float>(upper) * 0.5f);
    }
    ShowError("");
    if (auto* t = BankText.get()) {
        t->setText("$" + std::to_string(coin));
    }
}

void RoomBuyInView::OnBuyInClick() {
    ShowError("");
    viewDispatcher().dispatch(BUYIN_CLICK_EVENT, slider.get() ? slider.get()->value() : 0.0f);
}

void RoomBuyInView::OnCloseClick() {
    viewDispatcher().dispatch(CLOSE_CLICK_EVENT);
}

void RoomBuyInView::ShowCover(bool on) {
    if (auto* c = cover.get()) {
        c->setActive(on);
    }
}

void RoomBuyInView::ShowError(const std::string& text) {
    if (auto* t = ErrorText.get()) {
        t->setText(ui::escapeRichText(text));
    }
}

}  // namespace quorva::common
