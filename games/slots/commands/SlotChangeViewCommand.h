#pragma once

#include "common/rooms/GameChangeViewCommand.h"

namespace quorva::games::slots {

// "change_view" in a slot room: the phone and desktop layouts have screens
// of their own under the same names, so a variant whose game screen differs
// from the active one's first removes the game screen, its bars and the
// bonus and list screens, then the room places the variant as in every
// room; the new game screen applies the current state, which adds the
// bonus screens of that state again.
class SlotChangeViewCommand final : public common::GameChangeViewCommand {
  public:
    void execute() override;
};

}  // namespace quorva::games::slots
