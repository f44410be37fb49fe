/*
 * Gives BaseClockModel four event names of this clock's own, and supplies the NAME by which
 * DiceTourModel::inject asks for it.
 */
#pragma once

#include <string_view>

#include "common/models/BaseClockModel.h"

namespace quorva::games::dice {

// Counts down to the tournament's start.
class DiceStartTourClockModel : public common::BaseClockModel {
  public:
    static constexpr std::string_view NAME = "clock_start_tour";

    DiceStartTourClockModel()
        : BaseClockModel("clock_start_tour_update", "clock_start_tour_start",
                         "clock_start_tour_stop", "clock_start_tour_error") {}
};

}  // namespace quorva::games::dice
