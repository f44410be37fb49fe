/*
 * Drives the loading screen from two independent sources: progress calls set the indicator and
 * percentage, while an endless routine cycles the dots. A widget that is absent is skipped.
 */
#include "common/screens/LoadingView.h"

#include <cmath>

namespace quorva::common {

void LoadingView::remapReferences(const engine::CloneMap& map) {
    indicator = map.map(indicator);
    LoadingText = map.map(LoadingText);
    PercentText = map.map(PercentText);
}

std::string LoadingView::FormatPercent(float value) {
    // nearbyint rounds halves to the even neighbour in the default mode.
    const double percent = std::nearbyint(static_cast<double>(value) * 100.0);
    // The value is not clamped: 0.125 gives 12.5 and reads "12%", 1.5 reads "150%".
    return std::to_string(static_cast<long long>(percent)) + "%";
}

void LoadingView::Init() {
    // Stopped first, so a repeated Init does not leave two loops writing one label.
    dotsRoutine_.stop();
    dotsRoutine_ = startRoutine(dots());
    UpdateProgress(0.0f);
}

void LoadingView::UpdateProgress(float value) {
    if (auto* bar = indicator.get()) {
        bar->moveTo(value);
    }
    if (auto* label = PercentText.get()) {
        label->setText(FormatPercent(value));
    }
}

engine::Routine LoadingView::dots() {
    std::string dotText;
    for (;;) {
        co_await engine::waitSeconds(0.5f);
        dotText += ".";
        // One, two, three dots, then none: a cycle of two seconds.
        if (dotText.size() > 3) {
            dotText.clear();
        }
        if (auto* label = LoadingText.get()) {
            label->setText("Loading" + dotText);
        }
    }
}

}  // namespace quorva::common
