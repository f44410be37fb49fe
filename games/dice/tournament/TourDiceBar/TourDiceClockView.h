#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/context/MediatedView.h"
#include "common/models/ICountDownClockModel.h"
#include "games/dice/models/IDiceTourModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::dice {

// The tournament's time left to play on its own, from the play clock.
class TourDiceClockView : public common::CloneableView<TourDiceClockView> {
  public:
    // The play clock's update event (its data, the seconds left, is not read).
    static constexpr std::string_view PLAY_CLOCK_UPDATE = "clock_play_tour_update";

    // "H:mm:ss" from an hour up, "mm:ss" below; a negative time reads 00:00.
    static std::string TimeLeftText(std::int32_t seconds);
    // The time left of the clock into the text; nothing without either.
    static void DrawTimeLeft(const engine::Ref<ui::Text>& text,
                             const common::ICountDownClockModel* clock);

    void Init() {}
    void TourItemUpdate() {}
    void ClockUpdate();

    engine::Ref<ui::Text> TimerText;

    engine::NotCopied<std::shared_ptr<IDiceTourModel>> TourModel;
    engine::NotCopied<std::shared_ptr<common::ICountDownClockModel>> TourClockModel;
};

}  // namespace quorva::games::dice
