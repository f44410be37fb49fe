/*
 * Draws the bonus button from the machine's state: a blinking free-spin text when ready, the time
 * left and a fill while waiting, and no text otherwise. UpdateView reads the state afresh on each
 * call, so it can be called on any event. The blinking runs as a coroutine that checks the state
 * itself and colours the text through a tweener shared with UpdateView.
 */
#include "economy/bonus/views/BonusButtonView.h"

#include "economy/bonus/views/BonusView.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/UiTweens.h"

namespace quorva::economy {

using S = BonusStates;

// Created on first use, together with the runner component that is given the same tweener, so
// later calls add no second runner.
tween::Tweener& BonusButtonView::tweener() {
    if (!tweener_) {
        tweener_ = std::make_shared<tween::Tweener>();
        gameObject().addComponent<tween::TweenRunner>(tweener_);
    }
    return *tweener_;
}

void BonusButtonView::Init() {
    if (auto* button = ClickButton.get()) {
        button->onClick.add([this] { OnClickButton(); });
        button->setNavigation(ui::NavigationMode::None);
    }
}

void BonusButtonView::UpdateView() {
    auto* text = TimmerText.get();
    const S state = BSM ? BSM->States().state() : S::initialize;
    if (text == nullptr) {
        return;
    }
    switch (state) {
        case S::bonus_ready:
            text->setText(FREE_SPIN);
            // UpdateView can run again while the state is still bonus_ready; stopping the old
            // routine keeps two blink loops from working on one text.
            blink_.stop();
            blink_ = startRoutine(PingColor());
            break;
        case S::bonus_waiting: {
            const double left = timerModel ? timerModel->CurrentTime() : 0;
            const double interval = timerModel ? timerModel->NextFreeSpinTimeInSec() : 0;
            if (auto* fill = BlurCountDown.get()) {
                // The fill is the share still to wait: 180 seconds left of 300 give 0.6. An
                // interval of zero gives an empty fill instead of a division by zero.
                fill->setFillAmount(interval > 0 ? static_cast<float>(left / interval) : 0.0f);
            }
            // A colour tween left from the blinking would go on changing the text, so it is ended
            // before white is set.
            tweener().kill(text);
            text->setColor(ui::Color::white());
            text->setText(BonusView::HoursMinutes(left));
            break;
        }
        default:
            text->setText("");
            break;
    }
}

engine::Routine BonusButtonView::PingColor() {
    for (;;) {
        // The state is checked once a round, before the blinks. After leaving bonus_ready the
        // routine can therefore live on for up to BLINKS times two seconds plus REST_SECONDS.
        if (!BSM || BSM->States().state() != S::bonus_ready) {
            co_return;
        }
        auto* text = TimmerText.get();
        if (text == nullptr) {
            co_return;
        }
        text->setColor(ui::Color::white());
        const auto paced = tween::Options{}
                               .withRate(tween::kAmbientRate)
                               .whileShown(tween::shownOnScreen(text->gameObject()));
        for (int i = 0; i < BLINKS; ++i) {
            tween::colorTo(tweener(), *text, ui::Color::red(), 1.0, paced);
            co_await engine::waitSeconds(1.0f);
            tween::colorTo(tweener(), *text, ui::Color::white(), 1.0, paced);
            co_await engine::waitSeconds(1.0f);
        }
        text->setColor(ui::Color::white());
        co_await engine::waitSeconds(REST_SECONDS);
    }
}

}  // namespace quorva::economy
