#pragma once

#include <memory>

#include "common/screens/WaitingDeadline.h"
#include "lobby/roomlist/IRoomListStateMachine.h"

namespace quorva::lobby {

// The answer deadline of the room list's waits (a game's rooms, a quick join,
// a new room): the overlay goes with "No answer from server.", and a room
// list still asked for ends as a refused one does, back at the game tiles.
class RoomListReplyDeadline : public common::WaitingDeadline {
  public:
    void inject(ioc::Injector& injector) {
        WaitingDeadline::inject(injector);
        machine_ = injector.get<IRoomListStateMachine>();
    }

  protected:
    void noAnswer() override;

  private:
    std::weak_ptr<IRoomListStateMachine> machine_;
};

}  // namespace quorva::lobby
