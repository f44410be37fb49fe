/*
 * Formats a clock's remaining seconds and writes them to a text, through static functions that the
 * tournament bar uses too.
 */
#include "games/dice/tournament/TourDiceBar/TourDiceClockView.h"

#include <cstdio>

namespace quorva::games::dice {

std::string TourDiceClockView::TimeLeftText(std::int32_t seconds) {
    const std::int32_t s = seconds > 0 ? seconds : 0;
    char out[24];
    // 3599 gives 59:59 and 3600 gives 1:00:00. Hours don't roll over into days: 90000 reads
    // 25:00:00.
    if (s >= 3600) {
        std::snprintf(out, sizeof out, "%d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
    } else {
        std::snprintf(out, sizeof out, "%02d:%02d", s / 60, s % 60);
    }
    return out;
}

void TourDiceClockView::DrawTimeLeft(const engine::Ref<ui::Text>& text,
                                     const common::ICountDownClockModel* clock) {
    if (auto* t = text.get(); t != nullptr && clock != nullptr) {
        t->setText(TimeLeftText(clock->CurrentTime()));
    }
}

void TourDiceClockView::ClockUpdate() {
    DrawTimeLeft(TimerText, TourClockModel.get());
}

}  // namespace quorva::games::dice
