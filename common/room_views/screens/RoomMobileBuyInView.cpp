/*
 * Turns the room's limits, the bank and the current credit into a slider range, and slider
 * positions into an amount to buy. UpdateView asks BuyInArithmetic for the case, then either locks
 * the controls or stores the limits and the starting amount. OnValueChange converts positions with
 * those stored limits, so it depends on an earlier UpdateView. Buy raises currentValue as an
 * event, and the countdown closes the dialog when its time runs out.
 */
#include "common/room_views/screens/RoomMobileBuyInView.h"

#include "common/format/MoneyHelper.h"
#include "platform/engine/Scene.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/RichText.h"

namespace quorva::common {
namespace {

using Money = MoneyHelper;

// A missing text is skipped, so callers need no check of their own.
void setText(const engine::Ref<ui::Text>& text, const std::string& value) {
    if (auto* t = text.get()) {
        t->setText(value);
    }
}

void setInteractable(const engine::Ref<ui::Button>& button, bool on) {
    if (auto* b = button.get()) {
        b->setInteractable(on);
    }
}

}  // namespace

void RoomMobileBuyInView::remapReferences(const engine::CloneMap& map) {
    ui::ClassRegistry::global().remapFields(*this, map);
}

void RoomMobileBuyInView::init() {
    const std::pair<const engine::Ref<ui::Button>*, void (RoomMobileBuyInView::*)()> wiring[] = {
        {&BuyButton, &RoomMobileBuyInView::OnBuyInClick},
        {&BtnBG, &RoomMobileBuyInView::OnCloseClick},
        {&BtnClose, &RoomMobileBuyInView::OnCloseClick},
        {&BtnPlus, &RoomMobileBuyInView::OnClickPlus},
        {&BtnMinus, &RoomMobileBuyInView::OnClickMinus},
    };
    for (const auto& [button, action] : wiring) {
        if (auto* b = button->get()) {
            // The member pointer is copied into the handler, which outlives the local wiring
            // table.
            b->onClick.add([this, action = action] { (this->*action)(); });
            b->setNavigation(ui::NavigationMode::None);
        }
    }
    if (auto* s = Slider.get()) {
        s->onValueChanged().add([this](float value) { OnValueChange(value); });
        s->setNavigation(ui::NavigationMode::None);
    }
    // The timer image stays hidden until countdown shows it.
    if (auto* img = ImgTimeCounter.get()) {
        img->gameObject().setActive(false);
    }
}

// Collapses the slider to a zero-width range, which also makes OnClickMinus and OnClickPlus return
// early.
void RoomMobileBuyInView::lock() {
    if (auto* s = Slider.get()) {
        s->setMinValue(0);
        s->setMaxValue(0);
        s->setInteractable(false);
    }
    setInteractable(BtnMinus, false);
    setInteractable(BtnPlus, false);
    setInteractable(BuyButton, false);
}

void RoomMobileBuyInView::UpdateView() {
    // Without a model the credit is 0 and the game type -1; without a room both limits are 0.
    const std::int64_t credit = roomBuyInModel ? roomBuyInModel->CurrentGameCredit() : 0;
    const std::int32_t game = roomBuyInModel ? roomBuyInModel->GameType() : -1;
    BuyInArithmetic::Limits limits{coin(), credit, roomItem ? roomItem->WithdrawMin : 0,
                                   roomItem ? roomItem->WithdrawMax : 0};
    const auto r = BuyInArithmetic::Compute(limits);
    if (r.kind == BuyInArithmetic::Case::BelowMinimum) {
        setText(ErrorText,
                "Minimum Requirement is " + Money::ConvertMoneyWithComma(limits.withdrawMin) + ".");
        setText(BankText, "0");
        lock();
        return;
    }
    if (r.kind == BuyInArithmetic::Case::AlreadyAtMax) {
        setText(ErrorText, "Already buy in max");
        setText(BankText, Money::ConvertMoneyWithComma(coin()));
        lock();
        return;
    }
    // Both limits are stored before OnValueChange is called below, since it converts the position
    // with them.
    maxValue = r.maxValue;
    minValue = r.minValue;
    if (auto* s = Slider.get()) {
        s->setMinValue(r.sliderLow);
        s->setMaxValue(r.sliderHigh);
    }
    if (r.minValue != r.maxValue) {
        if (auto* s = Slider.get()) {
            // Moves the handle without the listener; the explicit OnValueChange call then updates
            // the texts and the Buy button.
            s->setValueWithoutNotify(r.position);
        }
        OnValueChange(r.position);
        // Replaces the amount OnValueChange derived from the float position with the one Compute
        // returned, so this line has to come after that call.
        currentValue = r.amount;
        setText(BankText, Money::ConvertMoneyWithComma(r.bankLeft));
    } else {
        // With equal limits there is a single possible amount, so the conversion from a position
        // is bypassed and the texts and Buy are set directly.
        if (auto* s = Slider.get()) {
            s->setValueWithoutNotify(r.position);
        }
        currentValue = r.minValue;
        setText(SliderValueText, Money::ConvertMoneyWithComma(r.minValue));
        setText(BankText, Money::ConvertMoneyWithComma(r.bankLeft));
        setInteractable(BuyButton, true);
    }
    if (BuyInArithmetic::CountdownStarts(game, credit, limits.withdrawMin)) {
        // The routine's name is what lets OnBuyInClick stop it.
        startRoutine(std::string(TimeCounterThread), countdown());
    }
}

void RoomMobileBuyInView::buyinRequestSuccess() {
    UpdateView();
    ShowCover(false);
}

void RoomMobileBuyInView::ShowCover(bool on) {
    if (auto* cover = CoverObj.get()) {
        cover->setActive(on);
    }
}

void RoomMobileBuyInView::OnValueChange(float value) {
    std::int64_t amount = 0;
    // When no amount can be derived, the previous amount, texts and button state stay.
    if (!BuyInArithmetic::AmountAt(value, maxValue, minValue, coin(), amount)) {
        return;
    }
    currentValue = amount;
    setText(SliderValueText, Money::ConvertMoneyWithComma(currentValue));
    // Shows what would remain: a bank of 1000 with 300 chosen reads 700.
    setText(BankText, Money::ConvertMoneyWithComma(coin() - currentValue));
    setInteractable(BuyButton, currentValue != 0);
}

void RoomMobileBuyInView::OnClickMinus() {
    auto* s = Slider.get();
    if (s == nullptr) {
        return;
    }
    const float d = s->maxValue() - s->minValue();
    if (d <= 0) {
        return;
    }
    // A step is a tenth of the range. On a range of 0 to 100, 45 becomes 35, while 5 gives -5 and
    // is raised to 0.
    const float next = s->value() - d / 10;
    s->setValue(next <= 0 ? 0 : next);
    click();
}

void RoomMobileBuyInView::OnClickPlus() {
    auto* s = Slider.get();
    if (s == nullptr) {
        return;
    }
    const float d = s->maxValue() - s->minValue();
    if (d == 0) {
        return;
    }
    // Uses setValue rather than the variant without notification, so that the listener from init
    // updates the amount.
    s->setValue(s->value() + d / 10);
    click();
}

void RoomMobileBuyInView::OnBuyInClick() {
    click();
    setText(ErrorText, "");
    viewDispatcher().dispatch(BUYIN_CLICK_EVENT, currentValue);
    // Ends the countdown, which could otherwise close the dialog while the buy-in is under way.
    stopRoutines(TimeCounterThread);
}

void RoomMobileBuyInView::OnCloseClick() {
    click();
    viewDispatcher().dispatch(CLOSE_CLICK_EVENT);
}

// Makes the dialog usable again after a failure: the cover goes down, the message is escaped so it
// cannot act as mark-up, and a countdown starts.
void RoomMobileBuyInView::BuyInFail(const std::string& errorMsg) {
    ShowCover(false);
    setText(ErrorText, ui::escapeRichText(errorMsg));
    startRoutine(std::string(TimeCounterThread), countdown());
    if (roomSoundModel) {
        roomSoundModel->Play(std::string(SoundModel::SOUND_BAO_LOI), false, 0);
    }
}

void RoomMobileBuyInView::click() {
    if (roomSoundModel) {
        roomSoundModel->Play(std::string(SoundModel::SOUND_CLICK), false, 0);
    }
}

engine::Routine RoomMobileBuyInView::countdown() {
    auto* img = ImgTimeCounter.get();
    if (img != nullptr) {
        img->gameObject().setActive(true);
        img->setFillAmount(1);
        img->setColor(CountdownColor);
    }
    float elapsed = 0;
    while (true) {
        co_await engine::waitNextFrame();
        // Without a scene no time is added, so the countdown stands still instead of closing.
        elapsed += scene() != nullptr ? scene()->clock().deltaTime() : 0.0f;
        // Fetched again after each wait, because the image may have gone while the routine was
        // suspended.
        img = ImgTimeCounter.get();
        if (elapsed >= CountdownSeconds) {
            if (img != nullptr) {
                img->setFillAmount(0);
            }
            // Running out takes the same path as a Close click, including its sound.
            OnCloseClick();
            co_return;
        }
        // The fill falls from 1 to 0: 0.5 after 15 s and 0.1 after 27 s. Below 0.2, the last 6
        // seconds, the end colour is used.
        const float fill = (CountdownSeconds - elapsed) / CountdownSeconds;
        if (img != nullptr) {
            img->setFillAmount(fill);
            img->setColor(fill < 0.2f ? CountdownEndColor : CountdownColor);
        }
    }
}

}  // namespace quorva::common
