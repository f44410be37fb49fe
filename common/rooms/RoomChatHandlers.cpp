/*
 * Carries chat lines, room edits and user changes between the server, the room models and the
 * screens. The first three handlers send a local event's data as a request and deal with the reply
 * in the same Execute. The others take only pushed server events: they read the record, change the
 * model first and then dispatch where screens need telling. Join and leave also add a system line
 * to the chat through the shared base class.
 */
#include "common/rooms/RoomChatHandlers.h"

#include <chrono>

#include "common/context/EventNames.h"
#include "common/rooms/RoomEvent.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::common {
namespace {

using Key = protocol::ParameterKey;

std::string text(const json::Text& value) {
    return value ? *value : std::string();
}

}  // namespace

// Current time from the system clock, cut down to the tick size of DateTime because the cast drops
// any finer part.
json::DateTime utcNow() {
    return json::DateTime(
        std::chrono::time_point_cast<json::DateTime::Ticks>(std::chrono::system_clock::now()));
}

// Runs once for the local event, to send the line, and again for the reply, which is only logged.
// The line is not added to the chat model here.
void RoomChatHandler::Execute() {
    if (const auto* reply = response()) {
        log::info("RoomChatHandler response " + std::to_string(reply->ReturnCode()));
        return;
    }
    const auto* line = event().dataAs<protocol::ChatItem>();
    if (line == nullptr) {
        log::error("RoomChatHandler:: needs a ChatItem");
        return;
    }
    send(roomRequest(static_cast<std::int32_t>(protocol::RoomOperationCode::RoomChat))
             .putJson(Key::ChatItem, *line)
             .build());
}

void RoomUpdateHandler::Execute() {
    if (const auto* reply = response()) {
        log::info("RoomUpdateHandler response " + std::to_string(reply->ReturnCode()));
        if (reply->ReturnCode() != protocol::RETURN_OK) {
            // A refused update is shown, not only logged.
            MessageItem message;
            message.Message = debugMessage(*reply);
            // The server may refuse without a text, and an empty message box would tell the player
            // nothing.
            if (message.Message.empty()) {
                message.Message = std::string(ROOM_UPDATE_REFUSED);
            }
            dispatcher().dispatch(MessageEvent::MESSAGE, message);
        }
        return;
    }
    const auto* edited = event().dataAs<protocol::RoomItem>();
    if (edited == nullptr) {
        log::error("RoomUpdateHandler:: needs a RoomItem");
        return;
    }
    send(roomRequest(static_cast<std::int32_t>(protocol::RoomOperationCode::RoomUpdate))
             .putJson(Key::RoomItem, *edited)
             .build());
}

void PublicChatHandler::Execute() {
    if (const auto* reply = response()) {
        log::info("PublicChatHandler response " + std::to_string(reply->ReturnCode()));
        return;
    }
    const auto* line = event().dataAs<protocol::ChatItem>();
    if (line == nullptr) {
        log::error("PublicChatHandler:: needs a ChatItem");
        return;
    }
    // Built with a client operation code and not through roomRequest, unlike the room chat above.
    protocol::RequestBuilder builder(protocol::ClientOperationCode::PublicChat);
    send(builder.putJson(Key::ChatItem, *line).build());
}

// Shared first step of the join, leave and update handlers. It returns nothing if there is no
// pushed event or the user cannot be read, and the callers then stop before touching a model.
std::optional<protocol::UserItem> RoomUserEventHandler::eventUser(std::string_view handler) const {
    log::info(std::string(handler));
    const auto* pushed = serverEvent();
    if (pushed == nullptr) {
        return std::nullopt;
    }
    return read<protocol::UserItem>(*pushed, Key::RoomUser, handler);
}

void RoomUserEventHandler::systemLine(std::string line, const char* colorCode) {
    protocol::ChatItem item;
    item.Type = protocol::ChatTypeCode::System;
    item.Text = std::move(line);
    item.IsItalic = true;
    item.ColorCode = std::string(colorCode);
    // The item is moved into the model, so the dispatch must use the stored line that comes back
    // and not the emptied local one.
    const auto& stored = roomChatModel->AddNewChat(std::move(item));
    dispatcher().dispatch(RoomChatEvent::RECEIVE_CHAT, stored);
}

void RoomUserJoinEventHandler::Execute() {
    const auto user = eventUser("RoomUserJoinEventHandler");
    if (!user) {
        return;
    }
    // Added before the system chat check, so switching system lines off hides the welcome but
    // still keeps the user list complete.
    userlist->ADD(*user);
    if (!roomChatModel->IsReceiveSystemChat()) {
        log::info("Not Receive System Chat");
        return;
    }
    systemLine("Welcome " + text(user->UserName) + "!", "0091C5");
}

void RoomUserLeaveEventHandler::Execute() {
    const auto user = eventUser("RoomUserLeaveEventHandler");
    if (!user) {
        return;
    }
    userlist->REMOVE(*user);
    systemLine("Bye Bye " + text(user->UserName) + "!", "000000");
}

void RoomUserUpdateHandler::Execute() {
    const auto user = eventUser("RoomUserUpdateHandler");
    if (!user) {
        return;
    }
    log::info("RoomUserUpdateHandler event:: " + text(user->UserName) +
              " UserMessage:: " + text(user->UserMessage));
    // The user is held in two places: the list and the chat model. Both need the new record, or
    // they would disagree about the same user.
    userlist->UPDATE_USER(*user);
    roomChatModel->UpdateUser(*user);
}

void RoomChatEventHandler::Execute() {
    log::info("RoomChatEventHandler");
    const auto* pushed = serverEvent();
    if (pushed == nullptr) {
        return;
    }
    auto line = read<protocol::ChatItem>(*pushed, Key::ChatItem, "RoomChatEventHandler");
    if (!line) {
        return;
    }
    log::info("RoomChatEventHandler event:: " + text(line->Text) +
              " GiftID::" + text(line->GiftID));
    // The arrival time on this device replaces any time the line came with, so stored room lines
    // are stamped by one clock.
    line->UpdateAt = utcNow();
    const auto& stored = roomChatModel->AddNewChat(std::move(*line), ChatOrigin::Room);
    dispatcher().dispatch(RoomChatEvent::RECEIVE_CHAT, stored);
}

void RoomUpdateEventHandler::Execute() {
    log::info("RoomUpdateEventHandler");
    const auto* pushed = serverEvent();
    if (pushed == nullptr) {
        return;
    }
    const auto room = read<protocol::RoomItem>(*pushed, Key::RoomItem, "RoomUpdateEventHandler");
    if (!room) {
        return;
    }
    // The room keeps its own id and kind, so its requests go on reaching it.
    protocol::RoomItem updated = *room;
    // The pushed id and type are overwritten with those of the room already held. If no room is
    // held yet, the pushed values stand.
    if (roomItem) {
        updated.RoomID = roomItem->RoomID;
        updated.RoomType = roomItem->RoomType;
    }
    // Rebound before the dispatch, so a listener that asks the injector for the room item gets the
    // updated one.
    rebindRoomItem(injector(), updated);
    dispatcher().dispatch(RoomEvent::ROOM_UPDATE, updated);
}

}  // namespace quorva::common
