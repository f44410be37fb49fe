/*
 * Runs the blink as a routine that starts colour tweens and waits beside them, while onUpdate
 * advances the tweener that plays them. Both a press and a new start go through StopBlink, so the
 * image is back to white before anything else happens. The same update polls inRoom to show or
 * hide the button.
 */
#include "social/friends/views/MobileFriendButtonView.h"

#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/UiTweens.h"

namespace quorva::social {

void MobileFriendButtonView::Init() {
    if (auto* b = ClickButton.get()) {
        b->onClick.add([this] { OnClick(); });
        b->setNavigation(ui::NavigationMode::None);
    }
}

void MobileFriendButtonView::OnClick() {
    StopBlink();
    viewDispatcher().dispatch(CLICK_EVENT);
}

bool MobileFriendButtonView::windowShown() const {
    return friendNotiModel && friendNotiModel->isShowFriendView();
}

void MobileFriendButtonView::StopBlink() {
    // Until a blink has been started there is nothing to undo, and the image keeps the colour it
    // came with.
    if (!started_) {
        return;
    }
    // Stopping the routine only prevents further tweens. The one in flight must be killed as well,
    // or it would go on tinting the image after the reset to white.
    blink_.stop();
    if (auto* image = ImgButton.get()) {
        if (tweener_) {
            tweener_->kill(image);
        }
        image->setColor(ui::Color::white());
    }
}

void MobileFriendButtonView::StartBlink() {
    StopBlink();
    if (windowShown()) {
        return;
    }
    log::info("MobileFriendButtonView:: blinks");
    started_ = true;
    blink_ = startRoutine(BlinkRoutine());
}

engine::Routine MobileFriendButtonView::BlinkRoutine() {
    // The window is checked once per cycle. A cycle is two pulses of two 1.0 second steps, so a
    // blink may run for about four more seconds after the window is shown.
    while (!windowShown()) {
        auto* image = ImgButton.get();
        if (image == nullptr || !tweener_) {
            co_return;
        }
        image->setColor(ui::Color::white());
        const auto paced = tween::Options{}
                               .withRate(tween::kAmbientRate)
                               .whileShown(tween::shownOnScreen(image->gameObject()));
        for (int i = 0; i < 2; ++i) {
            tween::colorTo(*tweener_, *image, ui::Color::red(), kBlinkStep, paced);
            // The tween call does not wait, so this pause of equal length keeps the next colour
            // from starting on top of it.
            co_await engine::waitSeconds(static_cast<float>(kBlinkStep));
            tween::colorTo(*tweener_, *image, ui::Color::white(), kBlinkStep, paced);
            co_await engine::waitSeconds(static_cast<float>(kBlinkStep));
        }
        co_await engine::waitNextFrame();
    }
}

void MobileFriendButtonView::onUpdate() {
    if (auto* b = ClickButton.get()) {
        // With no inRoom set, the button counts as outside a room and is shown.
        const bool shown = !(inRoom && inRoom());
        if (b->gameObject().activeSelf() != shown) {
            b->gameObject().setActive(shown);
        }
    }
    if (auto* s = scene(); s != nullptr && tweener_) {
        tweener_->update(s->clock().deltaTime());
    }
}

}  // namespace quorva::social
