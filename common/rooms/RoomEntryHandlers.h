#pragma once

#include <memory>
#include <string_view>

#include "common/crosscontext/IRoomListModel.h"
#include "common/models/IMainUserModel.h"
#include "common/rooms/RoomHandler.h"
#include "common/rooms/RoomUserListModel.h"

// The handlers of entering and leaving a room.
namespace quorva::common {

// 70: the room's status. A refusal or an unreadable reply ends the room.
class RoomStatusHandler : public RoomHandler {
  public:
    void inject(ioc::Injector& injector) {
        RoomHandler::inject(injector);
        RSM = injector.get<IRoomStateMachine>();
    }
    void Execute() override;

    std::shared_ptr<IRoomStateMachine> RSM;

  private:
    void endRoom(const std::string& message);
};

// 64: joins with a RoomJoinItem. A refusal ends the room without a leave
// request (the player was not seated); an unreadable success reply ends it
// with one.
class RoomJoinHandler : public RoomHandler {
  public:
    void inject(ioc::Injector& injector) {
        RoomHandler::inject(injector);
        userlist = injector.get<IRoomUserListModel>();
        roomStateMachine = injector.get<IRoomStateMachine>();
        mainUserModel = injector.tryGet<IMainUserModel>();
    }
    void Execute() override;

    std::shared_ptr<IRoomUserListModel> userlist;
    std::shared_ptr<IRoomStateMachine> roomStateMachine;
    std::shared_ptr<IMainUserModel> mainUserModel;

  private:
    void refused(const protocol::Response& response);
    void joined(const protocol::RoomItem& room);
};

// 69: the room's users. A refusal or an unreadable reply tells the player,
// removes the overlay and ends the room, which leaves it on the server.
class RoomUserListHandler : public RoomHandler {
  public:
    void inject(ioc::Injector& injector) {
        RoomHandler::inject(injector);
        userlist = injector.get<IRoomUserListModel>();
        roomStateMachine = injector.get<IRoomStateMachine>();
    }
    void Execute() override;

    std::shared_ptr<IRoomUserListModel> userlist;
    std::shared_ptr<IRoomStateMachine> roomStateMachine;
};

// 65: leaves the room; an accepted leave ends the context.
class RoomLeaveHandler : public RoomHandler {
  public:
    void Execute() override;
};

// 63: logs only.
class RoomJoinRequestHandler : public RoomHandler {
  public:
    void Execute() override;
};

// 77, bound by the room-list module: joins a room of the given level that
// the server picks.
class RoomJoinSmartHandler : public ServiceHandler {
  public:
    static constexpr std::int32_t CODE = 77;
    static constexpr const char* REPLY_MODULE = "RoomListModule";
    // Shown when a successful reply carries no readable room and no text.
    static constexpr std::string_view NO_ROOM = "No room could be found for you. Please try again.";

    void inject(ioc::Injector& injector) {
        ServiceHandler::inject(injector);
        roomListModel = injector.tryGet<common::IRoomListModel>();
    }
    void Execute() override;

    std::shared_ptr<common::IRoomListModel> roomListModel;  // none: game type -1
};

}  // namespace quorva::common
