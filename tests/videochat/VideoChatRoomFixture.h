/*
 * Sets up an open video chat room for tests and gives them short ways to talk to it. Free
 * functions build the wire items and server messages with fixed values; the fixture opens the
 * room, records its message boxes and chosen events, and dispatches requests, replies and pushed
 * events. Events are noted only for names passed to listen, and only from that call on.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/models/BaseClockModel.h"
#include "platform/net/Value.h"
#include "tests/common/rooms/RoomsFixture.h"
#include "videochat/VideoChatContextView.h"
#include "videochat/models/MCUserModel.h"
#include "videochat/models/VideoChatModel.h"
#include "videochat/models/VideoChatUserModel.h"
#include "videochat/statemachine/IVideoChatStateMachine.h"

namespace quorva::videochat::testing {

namespace wire = protocol::videochat;
using common::testing::pushed;
using common::testing::reply;
using common::testing::Rooms;

// The server sends its items as JSON text, so a test's item must become a string value before it
// goes into a table.
template <class T>
net::Value js(const T& value) {
    return net::Value(json::write(value));
}

inline wire::WebcamItem singer(std::string key, std::string name, std::int64_t prize = 0) {
    wire::WebcamItem w;
    w.UserKey = std::move(key);
    w.UserName = std::move(name);
    w.Video = true;
    w.Audio = true;
    w.Prize = prize;
    return w;
}

inline wire::VideoChatUserItem chatUser(std::string key, std::int64_t credit) {
    wire::VideoChatUserItem u;
    u.UserKey = std::move(key);
    // Reads the key back from the item because the parameter has just been moved from.
    u.UserName = "Name " + *u.UserKey;
    u.Credit = credit;
    return u;
}

// The default of 7 differs from the model's own 9999999, so a test can see whether the model took
// it over.
inline wire::VideoChatSettingItem setting(std::int32_t limit, std::int32_t raiseHand = 7) {
    wire::VideoChatSettingItem s;
    s.TimeLimitedInSec = limit;
    s.RaiseHand = raiseHand;
    return s;
}

// A good status reply: stage state `state`, start time 25, hosts Mia and Zed.
inline net::ParameterTable statusReply(net::Value state) {
    net::ParameterTable p;
    p.set(64, net::Value("R1"));
    p.set(100, js(setting(60)));
    p.set(101, js(singer("u-kai", "Kai", 500)));
    p.set(103, std::move(state));
    p.set(104, net::Value(std::int32_t{25}));
    wire::McItem mia{"Mia", "u-mia"};
    wire::McItem zed{"Zed", "u-zed"};
    p.set(106, js(std::vector<wire::McItem>{mia, zed}));
    return p;
}

// A stage event 161 to 163: the setting, the singer and the start time.
inline net::ParameterTable stageEvent(std::int64_t startTime, std::string key = "u-kai") {
    // The limit of 45 and the prize of 900 differ from the 60 and 500 of the status reply, so a
    // test can tell which message filled the models.
    net::ParameterTable p;
    p.set(64, net::Value("R1"));
    p.set(100, js(setting(45)));
    p.set(101, js(singer(key, "Kai", 900)));
    p.set(104, net::Value(startTime));
    return p;
}

// A video chat room opened as the loader opens it, with the events it sends
// noted in order.
struct VideoChatRoomFixture {
    Rooms t;
    // Not owned: the room belongs to t, and the pointer is of no use once the room has been
    // destroyed.
    common::ModuleContextView* view = nullptr;
    std::vector<std::string> events;

    std::vector<std::string> boxes;  // the message boxes' texts

    VideoChatRoomFixture() {
        // These are the values that requests carry afterwards: "R1" under key 64 and 9 under key
        // 0.
        view = &t.openRoom<VideoChatContextView>(common::testing::roomItem("R1", 9));
        // Forgets what was sent while opening, so that tests count only their own requests.
        t.server->sent.clear();
        room().Dispatcher().addListener(
            common::MessageEvent::MESSAGE,
            [this](const common::MessageItem& item) { boxes.push_back(item.Message); });
    }
    bool registered() const { return t.registered("R1"); }
    common::ModuleContextView& room() { return *view; }
    template <class T>
    std::shared_ptr<T> get() {
        return Rooms::get<T>(room());
    }
    std::shared_ptr<common::ICountDownClockModel> clock() {
        // The clock is registered under a name, so asking for the type alone would not select it.
        return room().Context()->injector().get<common::ICountDownClockModel>(
            std::string(common::GameClockModel::NAME));
    }
    // The stage machine's state, "none" before the first status reply.
    std::string stage() {
        const auto* machine = get<IVideoChatStateMachine>()->States();
        return machine ? std::string(fsm::enumName(machine->state())) : "none";
    }
    // Notes each dispatch of these names, with a number or text payload.
    void listen(std::initializer_list<std::string_view> names) {
        for (auto name : names) {
            // The name is captured as a view, so its characters must outlive the listener; string
            // literals do.
            room().Dispatcher().addListener(name, [this, name](const ioc::Event& e) {
                std::string entry(name);
                // The payload types are tried in turn and the first match is noted, as in
                // "video_chat_user_update=1500". Any other payload leaves the bare name.
                if (const auto* user = e.dataAs<wire::VideoChatUserItem>()) {
                    entry += "=" + std::to_string(user->Credit);
                } else if (const auto* state = e.dataAs<VideoChatStates>()) {
                    entry += "=" + std::string(fsm::enumName(*state));
                } else if (auto n = e.number()) {
                    entry += "=" + std::to_string(*n);
                } else if (auto text = e.text()) {
                    entry += "=" + std::string(*text);
                }
                events.push_back(entry);
            });
        }
    }
    void dispatch(std::int32_t code, std::any data = {}) {
        room().Dispatcher().dispatch(code, std::move(data));
    }
    // Without further arguments this is a successful reply with no keys. A refusal needs a return
    // code other than 0.
    void answer(std::uint8_t code, net::ParameterTable p = {}, std::int16_t rc = 0,
                std::string debug = {}) {
        dispatch(code, reply(code, std::move(p), rc, std::move(debug)));
    }
    void push(std::uint8_t code, net::ParameterTable p = {}) {
        dispatch(code, pushed(code, std::move(p)));
    }
    // The room in the given server stage state, with the events noted after it.
    void staged(std::int32_t state) {
        answer(100, statusReply(net::Value(state)));
        // Leaves out the events of the status reply, but listeners and message boxes stay as they
        // are.
        events.clear();
    }
};

// The fixture is a base of its own, so a test can also create fresh rooms inside a loop without
// going through the test class.
struct VideoChatRoom : ::testing::Test, VideoChatRoomFixture {};

}  // namespace quorva::videochat::testing
