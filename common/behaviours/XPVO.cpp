/*
 * Turns a win amount into experience text and animates it with a routine and tweens. SetData
 * finishes the earlier run, sets the text and starts animate, which pops the text, waits, then
 * launches the drift and the fade together. The tweens run on an owned tweener, which onUpdate
 * advances, or on a borrowed one, which this component does not advance.
 */
#include "common/behaviours/XPVO.h"

#include "common/format/MoneyHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/tween/Motion.h"
#include "platform/tween/NodeTweens.h"

namespace quorva::common {
namespace {

constexpr std::int64_t kMillion = 1'000'000;
constexpr double kPunchSeconds = 0.3;
constexpr float kRestSeconds = 1.0f;
constexpr double kDriftSeconds = 1.0;

}  // namespace

std::int64_t XPVO::experienceFor(std::int64_t winAmount) {
    // Integer division drops the remainder: 2,500,000 gives 2, and 999,999 gives 1.
    return winAmount < kMillion ? 1 : winAmount / kMillion;
}

std::string XPVO::textFor(std::int64_t winAmount) {
    return "xp + " + MoneyHelper::ConvertMoneyWithComma(experienceFor(winAmount));
}

void XPVO::onCreate() {
    if (ui::Text* text = TxtAmount.get()) {
        text->setText("");
    }
}

void XPVO::onUpdate() {
    if (auto* s = scene(); own_ && s != nullptr) {
        own_->update(s->clock().deltaTime());
    }
}

std::unique_ptr<engine::Component> XPVO::clone() const {
    // The clone of an owner gets its own tweener; otherwise both share the borrowed one, which
    // must outlive them.
    auto copy = own_ ? std::make_unique<XPVO>() : std::make_unique<XPVO>(*tweener_);
    copy->setEnabled(enabled());
    copy->StartPos = StartPos;
    copy->EndPos = EndPos;
    copy->TxtAmount = TxtAmount;
    return copy;
}

void XPVO::remapReferences(const engine::CloneMap& map) {
    StartPos = map.map(StartPos);
    EndPos = map.map(EndPos);
    TxtAmount = map.map(TxtAmount);
}

tween::Target XPVO::textTarget() const {
    engine::Ref<ui::Text> text = TxtAmount;
    return tween::Target{text.get(), [text] { return text.alive(); }};
}

void XPVO::SetData(std::int64_t winAmount) {
    ui::Text* text = TxtAmount.get();
    if (text == nullptr) {
        return;
    }
    // The earlier animation ends first, its tweens included (they outlast the
    // routine), so its fade cannot hide the new gain.
    tweener_->complete(&text->gameObject());
    // The fade is started on the text, not on its game object, so it needs its own completion.
    tweener_->complete(text);
    myCor.stop();
    // The fade ends at alpha 0, so the colour must be set again for each showing.
    text->setColor(ui::Color{0, 1, 0, 1});
    text->setText(textFor(winAmount));
    myCor = startRoutine(animate());
}

engine::Routine XPVO::animate() {
    ui::Text* text = TxtAmount.get();
    engine::GameObject* start = StartPos.get();
    if (text == nullptr || start == nullptr) {
        co_return;
    }
    text->gameObject().setPosition(start->position());
    tween::punchScale(*tweener_, text->gameObject(), {0.4f, 0.4f, 0.4f}, kPunchSeconds, 0, 0.0);
    co_await engine::waitSeconds(kRestSeconds);
    // Either object may have gone during the wait, so both are looked up afresh.
    text = TxtAmount.get();
    engine::GameObject* end = EndPos.get();
    if (text == nullptr || end == nullptr) {
        co_return;
    }
    tween::moveWorld(*tweener_, text->gameObject(), end->position(), kDriftSeconds);
    tweener_->start(textTarget(),
                    tween::to<float>([text] { return text->color().a; },
                                     [text](float a) { text->setAlpha(a); }, 0.0f, kDriftSeconds));
}

}  // namespace quorva::common
