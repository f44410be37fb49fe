#pragma once

#include "common/context/MediatedView.h"

namespace quorva::games::dice {

// Marks the dice table that drives the tournament screens; its mediator does
// the work. No behaviour of its own.
class TourDiceViewControllerView : public common::CloneableView<TourDiceViewControllerView> {};

}  // namespace quorva::games::dice
