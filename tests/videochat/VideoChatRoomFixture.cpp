/*
 * Builds the parameter tables that the room tests send as server messages, and passes replies and
 * pushed events on to the room's dispatcher. Models travel as JSON text inside a value, while the
 * state and the start time are plain integers. To put a room in a given stage, a status reply is
 * answered first and the events it caused are then thrown away.
 */
#include "tests/videochat/VideoChatRoomFixture.h"

#include "platform/net/Value.h"

namespace quorva::videochat::testing {

net::ParameterTable statusReply(net::Value state) {
    net::ParameterTable p;
    p.set(64, net::Value("R1"));
    p.set(100, js(setting(60)));
    p.set(101, js(singer("u-kai", "Kai", 500)));
    p.set(103, std::move(state));
    p.set(104, net::Value(std::int32_t{25}));
    wire::McItem mia{"Mia", "u-mia"};
    wire::McItem zed{"Zed", "u-zed"};
    // The host list is one JSON array under a single key.
    p.set(106, js(std::vector<wire::McItem>{mia, zed}));
    return p;
}

net::ParameterTable stageEvent(std::int64_t startTime, std::string key) {
    net::ParameterTable p;
    p.set(64, net::Value("R1"));
    p.set(100, js(setting(45)));
    p.set(101, js(singer(key, "Kai", 900)));
    p.set(104, net::Value(startTime));
    return p;
}

void VideoChatRoomFixture::answer(std::uint8_t code, net::ParameterTable p, std::int16_t rc,
                                  std::string debug) {
    dispatch(code, reply(code, std::move(p), rc, std::move(debug)));
}

void VideoChatRoomFixture::answer(std::uint8_t code) {
    answer(code, {});
}

void VideoChatRoomFixture::push(std::uint8_t code, net::ParameterTable p) {
    dispatch(code, pushed(code, std::move(p)));
}

void VideoChatRoomFixture::push(std::uint8_t code) {
    push(code, {});
}

void VideoChatRoomFixture::staged(std::int32_t state) {
    answer(100, statusReply(net::Value(state)));
    events.clear();
}

}  // namespace quorva::videochat::testing
