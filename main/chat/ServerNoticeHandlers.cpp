/*
 * Handles what the main server pushes: global chat lines, room invitations, plain notices and the
 * loss of a game server. The handlers take the pushed message from serverEvent(), do nothing
 * without one, check its parameters and drop bad data with an error line before anything is passed
 * on. Chat lines go into the chat model and out as PUBLIC_MESSAGE, invitations and notices become
 * MESSAGE events, and a lost server is announced to the registered contexts. The chat handler also
 * runs the clear commands and filters blocked private senders.
 */
#include "main/chat/ServerNoticeHandlers.h"

#include <chrono>

#include "common/context/EventNames.h"
#include "common/crosscontext/IFriendListModel.h"
#include "common/format/MessageMarkup.h"
#include "common/rooms/RoomEvent.h"
#include "common/validation/UserHelper.h"
#include "platform/log/Log.h"
#include "platform/net/Value.h"
#include "protocol/shared/MessageValues.h"

namespace quorva::main {
namespace {

using Key = protocol::ParameterKey;
using common::UserHelper;

constexpr std::string_view kClearText = "clear";
constexpr std::string_view kCleared = "Messages Cleared!";

// The system clock's time, cut down to the tick size that json::DateTime stores.
json::DateTime utcNow() {
    return json::DateTime(
        std::chrono::time_point_cast<json::DateTime::Ticks>(std::chrono::system_clock::now()));
}

bool isPrivileged(const protocol::UserItem& user) {
    return UserHelper::isOperator(user) || UserHelper::isAdmin(user);
}

// Null when the message lacks the key. Otherwise the result points at a value held outside this
// function, so use it only while the message is alive.
const net::Value* parameter(const protocol::IMessage& message, Key key) {
    return message.Parameters()->find(static_cast<std::uint8_t>(key));
}

// The integer as it arrived, in its own width; none for any other value.
std::optional<std::int64_t> integerData(const net::Value& value) {
    if (const auto* v = value.get<std::uint8_t>()) {
        return *v;
    }
    if (const auto* v = value.get<std::int16_t>()) {
        return *v;
    }
    if (const auto* v = value.get<std::int32_t>()) {
        return *v;
    }
    if (const auto* v = value.get<std::int64_t>()) {
        return *v;
    }
    return std::nullopt;
}

}  // namespace

// The line is taken by value because its text is replaced up to two times while its sender and
// time stay. For "!clearall" listeners first get a PUBLIC_MESSAGE with the text "clear"; for
// "!clear" only the model is touched.
void GlobalChatEventHandler::clear(protocol::ChatItem line, bool everywhere) {
    if (everywhere) {
        line.Text = std::string(kClearText);
        dispatcher().dispatch(common::MessageEvent::PUBLIC_MESSAGE, line);
    }
    // CLEAR has to come before AddNewChat, or the "Messages Cleared!" line would be wiped together
    // with the old ones.
    globalChatModel->CLEAR();
    line.Text = std::string(kCleared);
    globalChatModel->AddNewChat(line);
}

void GlobalChatEventHandler::Execute() {
    // Lines that arrive in another state are dropped, not kept for later.
    if (!sm->IsState(common::MainStates::ready)) {
        log::info("GlobalChatEventHandler:: dropped outside the ready state");
        return;
    }
    const auto* pushed = serverEvent();
    if (pushed == nullptr) {
        return;
    }
    std::string error;
    auto line = protocol::readJson<protocol::ChatItem>(*pushed, Key::Payload, &error);
    if (!line) {
        log::error("GlobalChatEventHandler:: dropped a malformed line: " + error);
        return;
    }
    // The time in the payload is overwritten with this machine's UTC time.
    line->UpdateAt = utcNow();
    // Worked out before the line is moved into clear(), which needs the answer as well. The match
    // is exact: "!clearall now" is ordinary chat.
    const bool clearAll = line->Text == std::string(CLEAR_ALL);
    // The sender is tested first because a line may come without one. A command typed by a player
    // without the rights is not swallowed: it goes on below and is shown as normal text.
    const bool command = line->SenderUserItem && isPrivileged(*line->SenderUserItem) &&
                         (clearAll || line->Text == std::string(CLEAR));
    if (command) {
        clear(std::move(*line), clearAll);
        return;
    }
    // Only private lines are filtered, and only when the sender has a key to look up; a private
    // line without one passes.
    if (line->Type == protocol::ChatTypeCode::Private && line->SenderUserItem &&
        line->SenderUserItem->UserKey) {
        // Without the friends module loaded nobody is blocked.
        const auto friends = injector().tryGet<common::IFriendListModel>();
        if (friends && friends->IsBlockedByMe(*line->SenderUserItem->UserKey)) {
            return;
        }
    }
    if (line->RoomItem) {
        log::info("GlobalChatEventHandler:: room " + line->RoomItem->Name.value_or(std::string()));
    }
    globalChatModel->AddNewChat(*line);
    // The state is asked again after the model took the line: outside the ready state the line
    // stays in the model but is not announced.
    if (sm->IsState(common::MainStates::ready)) {
        dispatcher().dispatch(common::MessageEvent::PUBLIC_MESSAGE, *line);
    }
}

void InviteGlobalEventHandler::Execute() {
    const auto* pushed = serverEvent();
    if (pushed == nullptr) {
        return;
    }
    // The raw text is kept beside the decoded room. Decoding checks it and feeds the log, while
    // the markup below carries the text itself.
    const auto json = protocol::readText(*pushed, Key::Payload);
    std::string error;
    // The variable does not hide the namespace here, since a name before "::" is never looked up
    // as a variable.
    const auto room = json ? json::decode<protocol::RoomItem>(*json, &error) : std::nullopt;
    if (!room) {
        // Without a payload nothing was decoded and the error text is empty, so "no room" stands
        // in for it.
        log::error("InviteGlobalEventHandler:: dropped a malformed invitation: " +
                   (json ? error : std::string("no room")));
        return;
    }
    log::info("InviteGlobalEventHandler:: " + room->RoomID.value_or(std::string()) + " " +
              std::to_string(room->RoomType));
    common::MessageItem item;
    item.Message = common::MessageMarkup::Fill(common::MessageMarkup::TITLE, TITLE) +
                   common::MessageMarkup::Fill(common::MessageMarkup::MESSAGE, " ") +
                   common::MessageMarkup::Fill(common::MessageMarkup::ROOM_ITEM, *json);
    dispatcher().dispatch(common::MessageEvent::MESSAGE, std::move(item));
}

void MessageEventHandler::Execute() {
    const auto* pushed = serverEvent();
    if (pushed == nullptr) {
        return;
    }
    const auto text = protocol::readText(*pushed, Key::Text);
    if (!text) {
        log::error("MessageEventHandler:: dropped a notice without text");
        return;
    }
    dispatcher().dispatch(common::MessageEvent::MESSAGE, common::MessageMarkup::Message(*text));
    log::info("MessageEventHandler:: " + *text);
}

void SubServerDisconnectedEventHandler::Execute() {
    const auto* pushed = serverEvent();
    if (pushed == nullptr) {
        return;
    }
    const net::Value* kind = parameter(*pushed, Key::DownServerType);
    // A missing parameter and one that is not an integer both end as no kind, and the event is
    // dropped. Past that check, kind cannot be null.
    const auto serverKind = kind ? integerData(*kind) : std::nullopt;
    if (!serverKind) {
        log::error("SubServerDisconnectedEventHandler:: dropped an event without a server kind");
        return;
    }
    log::info("SubServerDisconnectedEventHandler:: " + kind->toText().value_or(std::string()));
    for (auto* context : contextModel->Contexts()) {
        log::info("SubServerDisconnectedEventHandler:: " + context->Id());
        context->Dispatcher().dispatch(common::RoomEvent::REMOVE_BY_TYPE, *serverKind);
    }
}

}  // namespace quorva::main
