#pragma once

#include "common/rooms/GameChangeViewCommand.h"

namespace quorva::games::tienlen {

// "change_view" in a Tien Len room: the layouts have tables of their own, so
// a variant whose game screen differs from the active one's first removes
// the table (its mediator goes with it) with the title and bottom bars,
// then the room places the variant as in every room; the new table replays
// the room's models, which adds the bars again over it.
class TienLenChangeViewCommand final : public common::GameChangeViewCommand {
  public:
    void execute() override;
};

}  // namespace quorva::games::tienlen
