/*
 * Asks the server for a game's rooms and gathers the answer. Execute serves both directions: a
 * GameItem in the event becomes a request, a response is taken as one part of the reply. Nothing
 * is kept in the handler between parts; the rooms collect in the shared room-list model, and the
 * state machine is told when the last part is in or the request was refused.
 */
#include "lobby/roomlist/RoomListHandler.h"

#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>
#include <string>

#include "lobby/roomlist/RoomModuleKey.h"
#include "platform/log/Log.h"
#include "platform/net/Value.h"
#include "protocol/shared/MessageValues.h"
#include "protocol/shared/RequestBuilder.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::lobby {
namespace {

using Key = protocol::ParameterKey;

std::string text(const json::Text& value) {
    return value ? *value : std::string();
}

// "yyyy-MM-dd HH:mm:ss.fff" in UTC.
std::string utcNow() {
    const auto now = std::chrono::system_clock::now();
    // The remainder keeps only the fraction of the second: 1500007 ms leaves 7, printed below as
    // ".007".
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    // Fills the local tm, where plain gmtime would use a buffer shared between callers.
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    char out[40];
    std::snprintf(out, sizeof out, "%s.%03d", buf, static_cast<int>(ms));
    return out;
}

// The readable rooms of a part, in order; the rest are logged and dropped.
std::vector<protocol::RoomItem> roomsOf(const std::optional<std::string>& part) {
    std::vector<protocol::RoomItem> rooms;
    if (!part) {
        log::warning("RoomListHandler:: a part without its room list counts as empty");
        return rooms;
    }
    // With exceptions switched off, broken JSON yields a discarded value, which is no array and so
    // ends in the check below.
    const auto list = nlohmann::json::parse(*part, nullptr, false);
    if (!list.is_array()) {
        log::error("RoomListHandler:: a part whose room list is not a list counts as empty");
        return rooms;
    }
    for (const auto& entry : list) {
        std::string error;
        // Each entry is turned back into text and decoded by itself, so a bad one costs only that
        // room and not the whole part.
        if (auto room = json::decode<protocol::RoomItem>(entry.dump(), &error)) {
            rooms.push_back(std::move(*room));
        } else {
            log::error("RoomListHandler:: dropped an unreadable room: " + error);
        }
    }
    return rooms;
}

}  // namespace

void RoomListHandler::Execute() {
    if (const auto* reply = response()) {
        part(*reply);
        return;
    }
    // Server events under this code are ignored; without this check they would go on to the
    // GameItem test below.
    if (serverEvent() != nullptr) {
        return;
    }
    if (const auto* game = event().dataAs<protocol::GameItem>()) {
        request(*game);
        return;
    }
    log::error("RoomListHandler:: needs a GameItem; nothing sent");
}

void RoomListHandler::request(const protocol::GameItem& game) {
    log::info("RoomListHandler...");
    // Cleared when asking, not when answered: the parts only append, so clearing in part() would
    // throw away the rooms of earlier parts.
    roomListModel->CLEAR();
    log::info("         Request:: " + std::to_string(game.gameType) + " mode:: " + text(game.name));
    protocol::RequestBuilder builder(protocol::RoomListOperationCode::RoomList);
    builder.serverType(game.gameType)
        .put(Key::RoomListFlag, std::int32_t{1})
        .put(Key::ModuleName, std::string(RoomModuleKey::MODULE_KEY));
    log::info("RoomListHandler:: sent at " + utcNow());
    send(builder.build());
}

void RoomListHandler::part(const protocol::Response& reply) {
    // A refusal leaves rooms from earlier parts in the model; the next request clears them.
    if (reply.ReturnCode() != protocol::RETURN_OK) {
        log::info("         Response:: Error:: " + reply.DebugMessage().value_or(std::string()) +
                  " current State::" + fsm::describe(sm->States().state()));
        sm->StateFire(RoomListTrigger::state_error);
        return;
    }
    for (auto& room : roomsOf(protocol::readText(reply, Key::RoomListPart))) {
        log::info("RoomListHandler:: " + text(room.RoomID) +
                  "  count: " + std::to_string(room.UserCount));
        roomListModel->ADD(std::move(room));
    }
    // A part without this text compares unequal to "1" and so counts as not the last. The check
    // follows the loop so that the last part's own rooms are in the model before the list is
    // shown.
    if (protocol::readText(reply, Key::Text) == std::optional<std::string>("1")) {
        sm->StateFire(RoomListTrigger::state_show_room_list);
    }
}

}  // namespace quorva::lobby
