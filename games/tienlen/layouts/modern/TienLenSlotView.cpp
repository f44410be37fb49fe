/*
 * Runs a modern seat's turn ring and its timed highlight. The seat owns a tweener, made in
 * onCreate and advanced by the frame time in onUpdate, so the ring moves only while the seat is
 * updated. A redraw stops the ring first and restarts it if the seat's player is on turn.
 */
#include "games/tienlen/layouts/modern/TienLenSlotView.h"

#include "common/format/MoneyHelper.h"
#include "platform/tween/UiTweens.h"

namespace quorva::games::tienlen {

std::string TienLenSlotView::MoneyText(std::int64_t amount) {
    return common::MoneyHelper::ConvertMoneyWithComma(amount);
}

void TienLenSlotView::onCreate() {
    tweens_ = std::make_shared<tween::Tweener>();
}

void TienLenSlotView::onUpdate() {
    if (auto* s = scene(); s != nullptr && tweens_) {
        tweens_->update(s->clock().deltaTime());
    }
}

void TienLenSlotView::ClearData() {
    StopCountDownCoroutine();
    TienLenSeat::ClearData();
}

void TienLenSlotView::StopCountDownCoroutine() {
    _fillTweener.kill(false);
    if (WaitingBorder) {
        WaitingBorder->setFillAmount(0);
    }
}

void TienLenSlotView::clockOnDraw(const protocol::tienlen::PlayerItem& item) {
    StopCountDownCoroutine();
    using protocol::tienlen::StateCode;
    if (!gameModel || gameModel->GameState() != static_cast<std::int32_t>(StateCode::Play) ||
        !item.isOnGame || !betInfoModel) {
        return;
    }
    // Missing keys compare as empty strings, so the player check rests on both sides having a key.
    const auto& bet = betInfoModel->CurrentBetInfo();
    if (!bet || !bet->CurrentPlayer ||
        bet->CurrentPlayer->UserKey.value_or("") != item.UserKey.value_or("") ||
        item.RemainTime < 1) {
        return;
    }
    StartCountDown(item.RemainTime, item.ThinkingTime);
}

void TienLenSlotView::startRing(std::int64_t remainTime, std::int64_t totalTime) {
    // The old tween is killed before the new fill is set, or it would go on writing to the ring.
    // With 5 of 20 seconds left the ring starts at a quarter and empties in 5 seconds.
    _fillTweener.kill(false);
    SetRemainingTime(static_cast<double>(remainTime), totalTime);
    if (WaitingBorder && tweens_ && remainTime > 0) {
        // Linear: the ring shows the time left.
        tween::Options linear;
        linear.ease = tween::Ease::Linear;
        _fillTweener =
            tween::fillTo(*tweens_, *WaitingBorder, 0, static_cast<double>(remainTime), linear);
    }
}

void TienLenSlotView::ApplyCardEffect() {
    if (gameObject().activeInHierarchy()) {
        startRoutine(_applyCardEffect());
    }
}

engine::Routine TienLenSlotView::_applyCardEffect() {
    // The routine keeps its own Ref across the wait and tests it again, since the image may be
    // destroyed meanwhile.
    const engine::Ref<ui::Image> effect = Effect;
    if (effect && !effect->gameObject().activeSelf()) {
        effect->gameObject().setActive(true);
    }
    co_await engine::waitSeconds(kHighlightSeconds);
    if (effect) {
        effect->gameObject().setActive(false);
    }
}

}  // namespace quorva::games::tienlen
