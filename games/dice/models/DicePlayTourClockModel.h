/*
 * Gives BaseClockModel four event names of this clock's own, and supplies the NAME by which
 * DiceTourModel::inject asks for it.
 */
#pragma once

#include <string_view>

#include "common/models/BaseClockModel.h"

namespace quorva::games::dice {

// Counts down the tournament's remaining playing time.
class DicePlayTourClockModel : public common::BaseClockModel {
  public:
    static constexpr std::string_view NAME = "clock_play_tour";

    DicePlayTourClockModel()
        : BaseClockModel("clock_play_tour_update", "clock_play_tour_start", "clock_play_tour_stop",
                         "clock_play_tour_error") {}
};

}  // namespace quorva::games::dice
