/*
 * Handles both halves of creating a room in one Execute, which tells a reply, a server event and
 * an outgoing request apart in that order. A request puts up the waiting screen and sends the
 * room; the reply either passes the returned room to the state machine or reports an error, then
 * takes the waiting screen down.
 */
#include "lobby/roomlist/CreateRoomHandler.h"

#include <string>

#include "common/context/EventNames.h"
#include "common/format/MessageMarkup.h"
#include "common/views/ViewModel.h"
#include "lobby/roomlist/RoomListEvent.h"
#include "lobby/roomlist/RoomModuleKey.h"
#include "platform/log/Log.h"
#include "platform/net/Value.h"
#include "protocol/shared/MessageValues.h"
#include "protocol/shared/RequestBuilder.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::lobby {
namespace {

using Key = protocol::ParameterKey;

// Raises the error twice on purpose of reach: the plain text goes to the module's listeners, such
// as the phone form, and the marked-up text to the message box.
void failed(ioc::EventDispatcher& dispatcher, const std::string& message) {
    dispatcher.dispatch(RoomListEvent::ERROR_MESSAGE, message);
    dispatcher.dispatch(common::MessageEvent::MESSAGE, common::MessageMarkup::Message(message));
}

}  // namespace

void CreateRoomHandler::Execute() {
    if (const auto* reply = response()) {
        replied(*reply);
        return;
    }
    // Without this return a server event would fall through to the RoomItem test and could be
    // taken for a new request or logged as an error.
    if (serverEvent() != nullptr) {
        return;
    }
    if (const auto* room = event().dataAs<protocol::RoomItem>()) {
        request(*room);
        return;
    }
    log::error("CreateRoomHandler:: needs a RoomItem; nothing sent");
}

void CreateRoomHandler::request(const protocol::RoomItem& room) {
    // Goes up before the send, so that even a very quick reply finds a waiting screen to remove.
    dispatcher().dispatch(common::PrefabEvent::ADD,
                          std::string(common::GameViewModel::WaitingPrefab));
    log::info("CreateRoomHandler Request");
    protocol::RequestBuilder builder(protocol::RoomListOperationCode::CreateRoom);
    builder.serverType(room.RoomType);
    // A new room has no id yet: the key stays out, so an echo cannot route
    // the reply to a context without a name.
    if (room.RoomID && !room.RoomID->empty()) {
        builder.put(Key::RoomId, *room.RoomID);
    }
    builder.putJson(Key::RoomItem, room)
        .put(Key::ReplyModule, std::string(RoomModuleKey::MODULE_KEY));
    send(builder.build());
}

void CreateRoomHandler::replied(const protocol::Response& reply) {
    if (reply.ReturnCode() != protocol::RETURN_OK) {
        log::info("CreateRoomHandler Response Fail");
        failed(dispatcher(), reply.DebugMessage().value_or(std::string()));
    } else {
        log::info("CreateRoomHandler Response Success");
        std::string error;
        // A success code with an unreadable room counts as a failure: the user gets a general
        // message and the parse error goes to the log.
        if (auto room = protocol::readJson<protocol::RoomItem>(reply, Key::RoomItem, &error)) {
            stateMachine->JoinRoom(*room);
        } else {
            log::error("CreateRoomHandler:: no readable room in the reply: " + error);
            failed(dispatcher(), "The room could not be opened.");
        }
    }
    // Shared by all the branches above; an early return added there would leave the waiting screen
    // up.
    dispatcher().dispatch(common::PrefabEvent::REMOVE,
                          std::string(common::GameViewModel::WaitingPrefab));
}

}  // namespace quorva::lobby
