#include "common/behaviours/ScoreManager.h"

#include <algorithm>
#include <cmath>

#include "common/format/MoneyHelper.h"
#include "platform/engine/Scene.h"

namespace quorva::common {
namespace {

// Truncates toward zero, saturating outside the 64-bit range.
std::int64_t truncateToAmount(float value) {
    constexpr float kLimit = 9.2233720368547758e18f;  // 2^63
    if (!(value > -kLimit)) {
        return INT64_MIN;
    }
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

void ScoreManager::SetData(std::int64_t money) {
    findText();
    if (money == -1) {
        cor.stop();
        score = 0;
        show("BALANCE");
        return;
    }
    score = money;
    show(MoneyHelper::ConvertMoneyWithComma(money));
}

void ScoreManager::RunCountTo(std::int64_t target, std::string startTxt) {
    findText();
    if (target == score) {
        return;
    }
    cor.stop();
    cor = startRoutine(CountTo(target, std::move(startTxt)));
}

engine::Routine ScoreManager::CountTo(std::int64_t target, std::string startTxt) {
    const std::int64_t start = score;
    float timer = 0.0f;
    while (timer < duration) {
        float fraction = std::clamp(timer / duration, 0.0f, 1.0f);
        float value = static_cast<float>(start) +
                      (static_cast<float>(target) - static_cast<float>(start)) * fraction;
        score = truncateToAmount(value);
        show(startTxt + MoneyHelper::ConvertMoneyWithComma(score));
        co_await engine::waitNextFrame();
        timer += scene()->clock().deltaTime();
    }
    score = target;
    show(startTxt + MoneyHelper::ConvertMoneyWithComma(target));
}

}  // namespace quorva::common
