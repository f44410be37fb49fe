#pragma once

#include "common/context/MediatedView.h"
#include "games/dice/models/DiceRecords.h"

namespace quorva::games::dice {

// The desktop win view: shows its template unchanged; the wins are narrated
// by the table's message line.
class DiceWinView : public common::CloneableView<DiceWinView> {
  public:
    void init();
    void StateChange(std::int32_t) {}

    DiceWinItem DiceWinItem1;
    DiceWinItem DiceWinItem2;
    DiceWinItem DiceWinItem3;
};

}  // namespace quorva::games::dice
