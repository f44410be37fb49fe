/*
 * Sets up the friends module for the player "me" on top of the rooms fixture and records what the
 * module dispatches. The constructor installs the social subsystem, adds the module's context,
 * gives it a view with the waiting overlay and attaches listeners that write into the shared
 * events list. Tests call start() or ready(), fire operations or play the server by dispatching
 * numbered replies on the context's dispatcher, then compare events, models and the machine's
 * state. The destructor takes the module down again.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/context/DataItems.h"
#include "platform/json/Json.h"
#include "platform/net/Value.h"
#include "social/Install.h"
#include "social/friends/FriendContextView.h"
#include "social/friends/chat/IChatModel.h"
#include "social/friends/models/ICurrentFriendModel.h"
#include "social/friends/models/IFriendNotificationModel.h"
#include "social/friends/models/ISearchUserModel.h"
#include "social/friends/statemachine/FriendStateMachine.h"
#include "tests/common/rooms/RoomsFixture.h"

namespace quorva::social::testing {

using common::testing::Logged;
using common::testing::pushed;
using common::testing::reply;
using common::testing::Rooms;
using common::testing::user;
using net::ParameterTable;
using net::Value;
using S = FriendStates;
using T = FriendTrigger;
using Status = protocol::FriendStatusCode;

// Who stands in which role decides what an item means to "me": PENDING from "me" is a request
// sent, PENDING to "me" one received, and BLOCKED from "me" a block of the recipient. Names are
// made from the keys, so user "o" is called "name-o", which the card tests expect in their
// messages.
inline protocol::FriendItem friendItem(std::string id, Status status, std::string sender,
                                       std::string recipient, std::int32_t unread = 0) {
    protocol::FriendItem f;
    f.Id = std::move(id);
    f.Status = status;
    f.Sender = user(sender, "name-" + sender);
    f.Recipient = user(recipient, "name-" + recipient);
    f.NewMessageCount = unread;
    return f;
}
inline protocol::ChatItem chat(std::string id, std::string from, std::string to,
                               std::string text = "hello") {
    protocol::ChatItem c;
    c.Type = protocol::ChatTypeCode::Private;
    c.Id = std::move(id);
    // The sender's key is used twice. It is copied here and moved further down into the sender's
    // user item, so that move must stay the last use.
    c.FromUserKey = from;
    c.ToUserKey = std::move(to);
    c.Text = std::move(text);
    c.SenderUserItem = user(std::move(from), "sender");
    return c;
}
// Makes the JSON text that replies carry under a key such as 35, for single items and for lists of
// them.
template <class V>
std::string jsonOf(const V& value) {
    return json::write(value);
}

// The player "me" with a friends context "FriendModule", not yet started;
// `events` notes the module's events in order ("name", "name=text",
// "name=state").
struct Friends : Rooms {
    // Does not own the context's view. It is set from the reference that addModule returns, and
    // d(), model() and the other accessors go through it, so they may be used only while the
    // module exists.
    common::ModuleContextView* view = nullptr;
    std::vector<std::string> events;

    // `before` adds what other subsystems bind into the friends context.
    explicit Friends(const std::function<void(common::ClientSetup&)>& before = {}) {
        // Has to run before install and addModule, so that its bindings are in the setup by the
        // time the friends context is created.
        if (before) {
            before(*s.setup);
        }
        social::install(*s.setup);
        auto& v = s.addModule<FriendContextView>("FriendModule", &s.mainObject, 35);
        view = &v;
        auto views = get<common::IViewModel>(v);
        auto variant = std::make_shared<protocol::ViewItem>();
        variant->Id = std::string("default");
        variant->Name = std::string("default");
        variant->Prefabs = std::vector<protocol::PrefabItem>{screen("WaitingPrefab", "Waiting")};
        views->ADD(variant);
        views->SetActiveViewItem("default");
        // Listens to every trigger of the state machine by its name, so the events list shows
        // triggers mixed with screen events. Tests that care about screens alone filter them out.
        for (const auto name : fsm::EnumNames<T>::value) {
            listen(name);
        }
        // An event that is neither in this list nor a trigger is not recorded, and count() then
        // gives 0 whether or not it was sent. A test interested in another event must call
        // listen() for it first.
        for (const char* name :
             {"quick_message", "prefab_add", "prefab_remove", "FRIEND_LIST_UPDATE",
              "NEW_BUTTON_NOTI_EVENT", "CHAT_LIST_ADD", "CHAT_LIST_ADD_RANGE", "UPDATE_CHATDATA",
              "UPDATE_LAST_MESSAGE", "UPDATE_FRIEND_ITEM", "CANCEL_BUTTON_NOTI_EVENT",
              "SEARCH_USER_LIST_UPDATE", "SEARCH_USER_LIST_LOAD_MORE_DATA", "TAB_FRIEND_NOTI_EVENT",
              "TAB_PENDING_NOTI_EVENT", "TAB_BLOCK_NOTI_EVENT"}) {
            listen(name);
        }
    }
    ~Friends() {
        // A test may already have destroyed the module, in which case d() must not be used. The
        // frame after it runs in both cases.
        if (s.registry->Context("FriendModule") != nullptr) {
            d().dispatch(common::QRContextEvent::DESTROY);
        }
        s.frame();
    }
    void listen(std::string_view name) {
        const std::string key(name);
        // The key is copied into the lambda, as the view given may point to text that does not
        // last. Capturing this means the fixture must stay where it was made.
        view->Dispatcher().addListener(key, [this, key](const ioc::Event& e) {
            std::string entry = key;
            // A state is written by its name, text as it is, and for data of another kind just the
            // event's name is noted. A user sent with "BANK_GIVE" is therefore counted as plain
            // "BANK_GIVE", while adding the overlay gives "prefab_add=WaitingPrefab".
            if (const auto* st = e.dataAs<S>()) {
                entry += "=" + std::string(fsm::enumName(*st));
            } else if (auto text = e.text()) {
                entry += "=" + std::string(*text);
            }
            events.push_back(entry);
        });
    }

    ioc::EventDispatcher& d() { return view->Dispatcher(); }
    template <class I>
    std::shared_ptr<I> model() {
        return get<I>(*view);
    }
    std::shared_ptr<IFriendStateMachine> sm() { return get<IFriendStateMachine>(*view); }
    // Throws std::bad_cast if another kind of machine is bound. The reference does not keep the
    // machine alive, since the shared pointer is a temporary.
    FriendStateMachine& machine() { return dynamic_cast<FriendStateMachine&>(*sm()); }
    std::shared_ptr<common::IFriendListModel> list() {
        return get<common::IFriendListModel>(*view);
    }
    S state() { return sm()->States().state(); }
    // Compares whole entries: "prefab_add" does not count "prefab_add=WaitingPrefab".
    int count(const std::string& entry) const {
        return static_cast<int>(std::count(events.begin(), events.end(), entry));
    }
    // The packs loaded: the start command asks for the list.
    void start() { d().dispatch("module_state_load_asset_success"); }
    // Started, with the list reply given; the machine rests in ready.
    void ready(const std::vector<protocol::FriendItem>& items = {}) {
        // The start must come first, because it makes the machine ask for the list that reply 55
        // then answers. Clearing the events afterwards leaves a test with its own events only.
        start();
        d().dispatch(55, reply(55, {{35, Value(jsonOf(items))}, {42, Value("FriendModule")}}));
        events.clear();
    }
    // The standard list: an accepted friend a, a request received from b, a
    // request sent to c, a block of x.
    static std::vector<protocol::FriendItem> standard() {
        // Entry a carries two unread messages. Denied entries and blocks by another user are not
        // included, so a test that needs one builds it with friendItem.
        return {friendItem("1", Status::ACCEPTED, "a", "me", 2),
                friendItem("2", Status::PENDING, "b", "me"),
                friendItem("3", Status::PENDING, "me", "c"),
                friendItem("4", Status::BLOCKED, "me", "x")};
    }
    // The message carries the code in one byte, so codes must lie between 0 and 255 to be the same
    // in the dispatch and in the message.
    void event(std::int32_t code, std::uint8_t key, const std::string& payload) {
        d().dispatch(code, pushed(static_cast<std::uint8_t>(code), {{key, Value(payload)}}));
    }
    // The list's entries as "id:status" in order.
    std::vector<std::string> entries() {
        // The status is written as its number, and an entry without an id gives an empty part
        // before the colon.
        std::vector<std::string> out;
        for (const auto& e : list()->Friends()) {
            out.push_back(e->FriendItem->Id.value_or("") + ":" +
                          std::to_string(static_cast<int>(e->Status())));
        }
        return out;
    }
};

}  // namespace quorva::social::testing
