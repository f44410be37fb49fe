/*
 * Sets up the room-list module inside the main context for tests and plays the server's part
 * towards it. The constructor adds the module, gives it one "phone" view variant and hooks
 * listeners to its dispatcher, all before anything starts. A test then calls ready(), which starts
 * the module and answers its request for games, or start() alone to send its own replies. What
 * happened is read from the state machine, the models or the recorded events, which heard()
 * searches.
 */
#pragma once

#include <string>
#include <vector>

#include "common/crosscontext/IRoomListModel.h"
#include "lobby/roomlist/IRoomListStateMachine.h"
#include "lobby/roomlist/IRoomTypeModel.h"
#include "lobby/roomlist/RoomListContext.h"
#include "platform/fsm/StateMachine.h"
#include "platform/net/Value.h"
#include "tests/common/rooms/RoomsFixture.h"

namespace quorva::lobby::testing {

using common::testing::Logged;
using common::testing::reply;
using common::testing::Rooms;
using net::ParameterTable;
using net::Value;

// The id is the type written as text, so game(5, "Tien Len") matches the default answer in
// ready().
inline protocol::GameItem game(std::int32_t type, std::string name) {
    protocol::GameItem g;
    g.id = std::to_string(type);
    g.gameType = type;
    g.name = std::move(name);
    return g;
}

// The type is fixed at 5, the same as the default game's.
inline protocol::RoomItem room(std::string id, std::int32_t level = 1, std::int32_t users = 0,
                               bool persistent = false) {
    protocol::RoomItem r;
    r.RoomID = std::move(id);
    r.RoomType = 5;
    r.Level = level;
    r.UserCount = users;
    r.IsPersistence = persistent;
    return r;
}

// Main with its shared services and the room-list module in it, not yet
// started; `heard` notes the module's events in order.
struct RoomList : Rooms {
    // Points at the view addModule() returned by reference; it is not owned here and is set by the
    // constructor.
    common::ModuleContextView* view = nullptr;
    std::vector<std::string> events;

    RoomList() {
        auto& v = s.addModule<RoomListContextView>("RoomListModule", &s.mainObject, 31);
        view = &v;
        auto views = get<common::IViewModel>(v);
        auto variant = std::make_shared<protocol::ViewItem>();
        variant->Id = std::string("phone");
        variant->Name = std::string("phone");
        variant->Prefabs = std::vector<protocol::PrefabItem>{
            screen("RoomTypeListPrefab", "RoomTypeList", true),
            screen("WaitingPrefab", "Waiting"),
        };
        views->ADD(variant);
        // The variant is added before it is made active, since it is looked up by its id.
        views->SetActiveViewItem("phone");
        builtIn("Rooms/RoomTypeList");
        for (const char* name :
             {"action_state_change_room_list", "state_initialize", "state_get_game_list",
              "state_get_game_list_success", "state_get_room_list", "state_show_room_list",
              "state_ready", "state_error", "action_join_room", "room_forward_join",
              "room_type_update", "error_message", "main_message", "prefab_add", "prefab_remove"}) {
            const std::string key(name);
            // The listener holds this, so the fixture must stay at one address while the module
            // lives. The key is copied because the loop's string is gone by the time an event
            // arrives.
            v.Dispatcher().addListener(key, [this, key](const ioc::Event& e) {
                std::string entry = key;
                // The payload is appended after "=" if it is a state or a text: prefab_add with
                // "Games" is noted as "prefab_add=Games". Other payloads leave the bare key.
                if (const auto* st = e.dataAs<RoomListStates>()) {
                    entry += "=" + std::string(fsm::enumName(*st));
                } else if (auto text = e.text()) {
                    entry += "=" + std::string(*text);
                }
                events.push_back(entry);
            });
        }
    }

    ioc::EventDispatcher& d() { return view->Dispatcher(); }
    std::shared_ptr<IRoomListStateMachine> machine() { return get<IRoomListStateMachine>(*view); }
    std::shared_ptr<common::IRoomListModel> rooms() { return get<common::IRoomListModel>(*view); }
    std::shared_ptr<IRoomTypeModel> games() { return get<IRoomTypeModel>(*view); }
    RoomListStates state() { return machine()->States().state(); }

    // Stands in for the end of asset loading, the event that sets the module going.
    void start() { d().dispatch("module_state_load_asset_success"); }
    // Started and answered: in room_list_ready with the given games.
    void ready(const std::string& gameList = R"([{"id":"5","name":"Tien Len","gameType":5}])") {
        // The start comes first, so the game list under key 35 reaches a module that is already
        // running.
        start();
        d().dispatch(47, reply(47, {{35, Value(gameList)}}));
    }
    // Builds one reply with rooms as JSON text. Without last, key 46 is left out altogether, which
    // is not the same as an empty text; a nonzero rc makes it a refusal.
    static protocol::Response part(std::string rooms, std::optional<std::string> last,
                                   std::int16_t rc = 0) {
        ParameterTable t{{61, Value(std::move(rooms))}};
        if (last) {
            t.set(46, Value(*last));
        }
        return reply(66, std::move(t), rc, "no rooms");
    }
    // Compares whole entries, so an event noted with a payload is not found by its bare key:
    // "prefab_add" does not match "prefab_add=Games".
    bool heard(const std::string& entry) const {
        return std::find(events.begin(), events.end(), entry) != events.end();
    }
};

}  // namespace quorva::lobby::testing
