#pragma once

#include <memory>

#include "common/rooms/RoomChatModel.h"
#include "common/rooms/RoomHandler.h"
#include "common/rooms/RoomUserListModel.h"

// The room's chat and edit requests and its user, chat and room events.
namespace quorva::common {

// 76: a room chat line (ChatItem); the reply is only logged.
class RoomChatHandler : public RoomHandler {
  public:
    void Execute() override;
};

// 79: the edited RoomItem; a refusal shows the server's text in the message box.
class RoomUpdateHandler : public RoomHandler {
  public:
    static constexpr std::string_view ROOM_UPDATE_REFUSED = "The room could not be updated.";
    void Execute() override;
};

// 38 towards the room's own server; bound by no context.
class PublicChatHandler : public ServiceHandler {
  public:
    void Execute() override;
};

// Base of the user events: the room's user list and chat.
class RoomUserEventHandler : public RoomHandler {
  public:
    void inject(ioc::Injector& injector) {
        RoomHandler::inject(injector);
        userlist = injector.get<IRoomUserListModel>();
        roomChatModel = injector.get<IRoomChatModel>();
    }

    std::shared_ptr<IRoomUserListModel> userlist;
    std::shared_ptr<IRoomChatModel> roomChatModel;

  protected:
    // The event's user (key 66); none for other data or an unreadable user.
    std::optional<protocol::UserItem> eventUser(std::string_view handler) const;
    // Adds a system line and shows it.
    void systemLine(std::string text, const char* colorCode);
};

// 86: a user came in; welcomed when system lines are on.
class RoomUserJoinEventHandler : public RoomUserEventHandler {
  public:
    void Execute() override;
};

// 87: a user left; always said.
class RoomUserLeaveEventHandler : public RoomUserEventHandler {
  public:
    void Execute() override;
};

// 90: a user changed.
class RoomUserUpdateHandler : public RoomUserEventHandler {
  public:
    void Execute() override;
};

// 89: a room chat line, stamped with its arrival time.
class RoomChatEventHandler : public RoomHandler {
  public:
    void inject(ioc::Injector& injector) {
        RoomHandler::inject(injector);
        roomChatModel = injector.get<IRoomChatModel>();
    }
    void Execute() override;

    std::shared_ptr<IRoomChatModel> roomChatModel;
};

// 91: the room's description changed; the room keeps its own id and kind.
class RoomUpdateEventHandler : public RoomHandler {
  public:
    void Execute() override;
};

// The current time in UTC, as chat lines are stamped on arrival.
json::DateTime utcNow();

}  // namespace quorva::common
