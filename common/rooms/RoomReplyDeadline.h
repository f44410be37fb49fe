#pragma once

#include <memory>
#include <string_view>

#include "common/rooms/RoomStateMachine.h"
#include "common/screens/WaitingDeadline.h"

namespace quorva::common {

// The answer deadline of every wait of a room: its status and join, and each
// game's own requests behind the room's waiting overlay. When it runs out the
// overlay goes and the room enters room_error with NO_ANSWER, whose dialog
// ends the room; Expired() then tells the room's removal to leave on the
// server, where the player may be seated.
class RoomReplyDeadline : public WaitingDeadline {
  public:
    static constexpr std::string_view NO_ANSWER = ReplyDeadline::NO_ANSWER;

    void inject(ioc::Injector& injector) {
        WaitingDeadline::inject(injector);
        machine_ = injector.get<IRoomStateMachine>();
    }

  protected:
    void noAnswer() override;

  private:
    std::weak_ptr<IRoomStateMachine> machine_;
};

}  // namespace quorva::common
