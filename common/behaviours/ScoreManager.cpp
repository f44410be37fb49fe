/*
 * Writes a money amount to a text, either at once or through a routine that interpolates over
 * time. Both paths keep the amount in score and format it through showAmount, which falls back to
 * shorter forms when the text is too wide. A new count begins at score, so one that interrupts
 * another carries on from the number reached.
 */
#include "common/behaviours/ScoreManager.h"

#include <algorithm>
#include <cmath>

#include "common/format/MoneyHelper.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RectTransform.h"

namespace quorva::common {
namespace {

// Truncates toward zero, saturating outside the 64-bit range.
std::int64_t truncateToAmount(float value) {
    constexpr float kLimit = 9.2233720368547758e18f;  // 2^63
    // Written as a negation so that NaN, which fails every comparison, also returns here and never
    // reaches the cast.
    if (!(value > -kLimit)) {
        return INT64_MIN;
    }
    // 2^63 itself is one above INT64_MAX, so it must saturate too; casting it would be undefined.
    if (!(value < kLimit)) {
        return INT64_MAX;
    }
    return static_cast<std::int64_t>(value);
}

}  // namespace

std::unique_ptr<engine::Component> ScoreManager::clone() const {
    auto copy = std::make_unique<ScoreManager>();
    copy->setEnabled(enabled());
    copy->duration = duration;
    copy->score = score;
    copy->txt = txt;
    return copy;
}

void ScoreManager::findText() {
    if (!txt) {
        txt = getComponent<ui::Text>();
    }
}

void ScoreManager::show(const std::string& text) {
    if (ui::Text* target = txt.get()) {
        target->setText(text);
    }
}

void ScoreManager::showAmount(const std::string& startTxt, std::int64_t amount) {
    ui::Text* target = txt.get();
    if (target == nullptr) {
        return;
    }
    target->setText(startTxt + MoneyHelper::ConvertMoneyWithComma(amount));
    const auto* box = target->gameObject().getComponent<ui::RectTransform>();
    // With no box or no width there is nothing to fit into, so the full digits stay.
    if (box == nullptr || box->width() <= 0 || target->preferredWidth() <= box->width()) {
        return;
    }
    target->setText(startTxt + MoneyHelper::ConvertMoney_3(amount));
    if (target->preferredWidth() > box->width()) {
        target->setOverflow(ui::TextOverflow::Shrink);
    }
}

void ScoreManager::SetData(std::int64_t money) {
    findText();
    if (money == -1) {
        // A count still running would overwrite "BALANCE" at its next step.
        cor.stop();
        score = 0;
        show("BALANCE");
        return;
    }
    score = money;
    showAmount("", money);
}

void ScoreManager::RunCountTo(std::int64_t target, std::string startTxt) {
    findText();
    if (target == score) {
        return;
    }
    // Only one count may run, or two routines would write score and the text in turn.
    cor.stop();
    cor = startRoutine(CountTo(target, std::move(startTxt)));
}

engine::Routine ScoreManager::CountTo(std::int64_t target, std::string startTxt) {
    const std::int64_t start = score;
    float timer = 0.0f;
    while (timer < duration) {
        // Counting from 100 to 200 with duration 0.5, a timer of 0.25 gives fraction 0.5 and shows
        // 150. A duration of 0 skips the loop and goes straight to the target.
        float fraction = std::clamp(timer / duration, 0.0f, 1.0f);
        float value = static_cast<float>(start) +
                      (static_cast<float>(target) - static_cast<float>(start)) * fraction;
        score = truncateToAmount(value);
        showAmount(startTxt, score);
        co_await engine::waitNextFrame();
        timer += scene()->clock().deltaTime();
    }
    // The loop ends without showing fraction 1, and float cannot hold every large amount exactly,
    // so the integer target is written here.
    score = target;
    showAmount(startTxt, target);
}

}  // namespace quorva::common
