/*
 * Takes the player into and out of a room. Apart from one handler that only logs, each Execute
 * serves two calls: a dispatched event sends the request, and a later call with a response()
 * handles the reply; server events are ignored. The path runs from the status reply over the join
 * to the user list, whose reply fires room_state_joined. The handlers share the bound RoomItem and
 * the user list model, and a failed status, join or user list ends the room with DESTROY.
 */
#include "common/rooms/RoomEntryHandlers.h"

#include "common/context/EventNames.h"
#include "common/format/MessageMarkup.h"
#include "common/rooms/RoomEvent.h"
#include "common/views/ViewModel.h"
#include "platform/ioc/Context.h"
#include "platform/log/Log.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::common {
namespace {

using Op = protocol::RoomOperationCode;
using Key = protocol::ParameterKey;

constexpr std::int32_t code(Op op) {
    return static_cast<std::int32_t>(op);
}

std::string text(const json::Text& value) {
    return value ? *value : std::string();
}

}  // namespace

void RoomStatusHandler::endRoom(const std::string& message) {
    dispatcher().dispatch(QRContextEvent::DESTROY);
    dispatcher().dispatch(RoomEvent::ROOM_STOP);
    dispatcher().dispatch(MessageEvent::QUICK_MESSAGE, message);
}

void RoomStatusHandler::Execute() {
    if (const auto* reply = response()) {
        if (reply->ReturnCode() != protocol::RETURN_OK) {
            log::info("RoomStatusHandler:: error " + debugMessage(*reply));
            endRoom(debugMessage(*reply));
            return;
        }
        const auto room = read<protocol::RoomItem>(*reply, Key::RoomItem, "RoomStatusHandler");
        // The reply was OK but its room could not be read, so the overlay is removed and the room
        // ended without going through endRoom.
        if (!room) {
            removeWaiting();
            dispatcher().dispatch(QRContextEvent::DESTROY);
            dispatcher().dispatch(RoomEvent::ROOM_STOP);
            return;
        }
        // Rebound before the trigger, so that commands injected during the state change get the
        // server's room. This handler's own roomItem still points to the earlier one.
        rebindRoomItem(injector(), *room);
        RSM->StateFire(RoomTrigger::room_state_status_success);
        return;
    }
    // Without this return, a server event would be taken for a request by the code below.
    if (serverEvent() != nullptr) {
        return;
    }
    const auto id = event().text();
    if (!id) {
        log::error("RoomStatusHandler:: needs the room id");
        return;
    }
    // Kind 0 is sent when no room is bound; the same value goes out as sub code and server type.
    const std::int32_t kind = roomItem ? roomItem->RoomType : 0;
    log::info("RoomStatusHandler:: roomId::" + std::string(*id) +
              " RoomType::" + std::to_string(kind));
    protocol::RequestBuilder builder(static_cast<std::uint8_t>(code(Op::RoomStatus)));
    send(builder.subCode(kind).serverType(kind).put(Key::RoomId, std::string(*id)).build());
}

// The order matters: REMOVE is unbound before DESTROY is dispatched, or the teardown could still
// find the command that sends the leave. MESSAGE carries the text through MessageMarkup,
// ERROR_MESSAGE carries it plain.
void RoomJoinHandler::refused(const protocol::Response& reply) {
    const std::string message = debugMessage(reply);
    dispatcher().dispatch(MessageEvent::MESSAGE, common::MessageMarkup::Message(message));
    dispatcher().dispatch(RoomEvent::ROOM_STOP);
    // The server did not seat the player: the room's removal sends no leave.
    context().commandBinder().unbind(RoomEvent::REMOVE);
    dispatcher().dispatch(QRContextEvent::DESTROY);
    log::info("RoomJoinHandler::Error : " + message);
    dispatcher().dispatch(RoomEvent::ERROR_MESSAGE, message);
}

void RoomJoinHandler::joined(const protocol::RoomItem& room) {
    rebindRoomItem(injector(), room);
    // The user model is optional, and the player's item is changed in place. Rooms is replaced,
    // not extended: a player listed in room A who joins room B is then listed in B only.
    if (const auto user = mainUserModel ? mainUserModel->UserItem() : nullptr) {
        if (!user->GameUserItem) {
            user->GameUserItem.emplace();
        }
        user->GameUserItem->Rooms = std::vector<protocol::RoomItem>{room};
    }
    log::info("RoomJoinHandler:: joined " + text(room.RoomID) + " Name:: " + text(room.Name) +
              " Description:: " + text(room.Description) + " Level:: " +
              std::to_string(room.Level) + " OwnerId:: " + log::maskedKey(text(room.OwnerId)) +
              " IsPrivate:: " + (room.IsPrivate ? "true" : "false"));
    // Emptied before the users are requested, because the reply handler only adds; users from an
    // earlier join could otherwise stay listed.
    userlist->CLEAR();
    dispatcher().dispatch(ioc::keyOf(Op::RoomUserList));
}

void RoomJoinHandler::Execute() {
    if (const auto* reply = response()) {
        if (reply->ReturnCode() != protocol::RETURN_OK) {
            refused(*reply);
            return;
        }
        const auto room = read<protocol::RoomItem>(*reply, Key::RoomItem, "RoomJoinHandler");
        // The server has accepted the join here, so REMOVE stays bound, unlike in refused, and the
        // teardown can still send the leave.
        if (!room) {
            removeWaiting();
            dispatcher().dispatch(QRContextEvent::DESTROY);
            return;
        }
        joined(*room);
        return;
    }
    if (serverEvent() != nullptr) {
        return;
    }
    const auto* join = event().dataAs<RoomJoinItem>();
    if (join == nullptr) {
        log::error("RoomJoinHandler:: needs a RoomJoinItem");
        return;
    }
    // Fired before the request is sent, so the state machine knows of the join by the time a reply
    // arrives. An event with the wrong payload has returned above and leaves the state untouched.
    roomStateMachine->StateFire(RoomTrigger::room_state_joining);
    log::info("RoomJoinHandler:: RoomId::" + join->RoomId +
              " RoomType::" + std::to_string(join->RoomType));
    protocol::RequestBuilder builder(static_cast<std::uint8_t>(code(Op::RoomJoin)));
    send(builder.subCode(join->RoomType)
             .serverType(join->RoomType)
             .put(Key::RoomId, join->RoomId)
             .put(Key::RoomKey, join->RoomKey)
             .build());
}

void RoomUserListHandler::Execute() {
    if (const auto* reply = response()) {
        // Stays unset for a refusal as well as for an unreadable list, so one branch below handles
        // both. A readable list with no users is no failure: it adds nobody and still fires
        // room_state_joined.
        std::optional<std::vector<protocol::UserItem>> users;
        if (reply->ReturnCode() == protocol::RETURN_OK) {
            users = read<std::vector<protocol::UserItem>>(*reply, Key::RoomUsers,
                                                          "RoomUserListHandler");
        }
        if (!users) {
            log::info("RoomUserListHandler:: no user list, leaving " + roomIdOf(roomItem));
            removeWaiting();
            dispatcher().dispatch(MessageEvent::QUICK_MESSAGE, debugMessage(*reply));
            dispatcher().dispatch(QRContextEvent::DESTROY);
            return;
        }
        for (const auto& user : *users) {
            // The first room serves the log line only; the game data, its room list or the list's
            // first entry may each be missing.
            const auto* first =
                user.GameUserItem && user.GameUserItem->Rooms && !user.GameUserItem->Rooms->empty()
                    ? &user.GameUserItem->Rooms->front()
                    : nullptr;
            log::info("RoomUserListHandler:: " + text(user.UserName) + " " +
                      log::maskedKey(text(user.UserKey)) + " " +
                      (first ? text(first->Name) : std::string()));
            userlist->ADD(user);
        }
        // Fired after the loop, so that whatever reacts to the joined state finds all users added.
        roomStateMachine->StateFire(RoomTrigger::room_state_joined);
        return;
    }
    if (serverEvent() != nullptr) {
        return;
    }
    send(roomRequest(code(Op::RoomUserList)).build());
}

void RoomLeaveHandler::Execute() {
    if (const auto* reply = response()) {
        log::info("RoomLeaveHandler response " + std::to_string(reply->ReturnCode()));
        // A refused leave is only logged, and the room's context stays alive.
        if (reply->ReturnCode() == protocol::RETURN_OK) {
            dispatcher().dispatch(QRContextEvent::DESTROY);
        }
        return;
    }
    if (serverEvent() != nullptr) {
        return;
    }
    log::info("RoomLeaveHandler:: " + roomIdOf(roomItem));
    send(roomRequest(code(Op::RoomLeave)).build());
}

void RoomJoinRequestHandler::Execute() {
    log::info("RoomJoinRequestHandler");
    if (response() != nullptr) {
        log::info("RoomJoinRequestHandler response");
    }
}

void RoomJoinSmartHandler::Execute() {
    if (const auto* reply = response()) {
        if (reply->ReturnCode() != protocol::RETURN_OK) {
            const std::string message = reply->DebugMessage().value_or(std::string());
            log::info("RoomJoinSmartHandler::response error::" + message);
            dispatcher().dispatch(MessageEvent::MESSAGE, common::MessageMarkup::Message(message));
        } else {
            std::string error;
            // The picked room is passed on with FORWARD_JOIN; this handler sends no join itself.
            if (auto room = protocol::readJson<protocol::RoomItem>(*reply, Key::RoomItem, &error)) {
                dispatcher().dispatch(RoomEvent::FORWARD_JOIN, std::move(*room));
            } else {
                log::error("RoomJoinSmartHandler:: dropped a malformed reply: " + error);
                // The server's own text takes precedence, and NO_ROOM fills in only when that text
                // is missing or empty.
                const std::string told = reply->DebugMessage().value_or(std::string());
                dispatcher().dispatch(
                    MessageEvent::MESSAGE,
                    common::MessageMarkup::Message(told.empty() ? std::string(NO_ROOM) : told));
            }
        }
        // Reached after success, refusal and a malformed reply alike, this takes back the waiting
        // screen added with the request. An early return in a branch above would leave it
        // standing.
        dispatcher().dispatch(PrefabEvent::REMOVE, std::string(GameViewModel::WaitingPrefab));
        return;
    }
    if (serverEvent() != nullptr) {
        return;
    }
    const auto level = event().number();
    if (!level) {
        log::error("RoomJoinSmartHandler:: needs a room level");
        return;
    }
    // Added only once the level is known to be a number, since without a request no reply would
    // come to remove it.
    dispatcher().dispatch(PrefabEvent::ADD, std::string(GameViewModel::WaitingPrefab));
    const std::int32_t gameType = roomListModel ? roomListModel->GetGameType() : -1;
    protocol::RequestBuilder builder(static_cast<std::uint8_t>(CODE));
    // The RoomItem key carries the wanted level in the request, but the room itself in the reply.
    send(builder.serverType(gameType)
             .put(Key::RoomItem, static_cast<std::int32_t>(*level))
             .put(Key::ReplyModule, std::string(REPLY_MODULE))
             .build());
}

}  // namespace quorva::common
