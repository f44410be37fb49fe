#pragma once

#include "common/room_views/screens/GameFrameView.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Mediator.h"

namespace quorva::common {

// Opens the room's view switcher from the active variant's own
// "GameViewSwitcherPrefab" entry (a variant without one: the screen command
// logs the miss).
void OpenViewSwitcher(ioc::EventDispatcher& room);

// The frame's change-view button opens the view switcher.
class GameFrameMediator : public ioc::MediatorFor<GameFrameView> {
  public:
    void onRegister() override;
};

}  // namespace quorva::common
