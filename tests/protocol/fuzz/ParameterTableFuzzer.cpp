// Decodes a wire message and hands its parameter table to every reader that
// turns tables into protocol values: the sub-code, texts, the shared message
// objects and each game's typed keys. Nothing may crash; a refused value
// must say why; an object read from a table must write a text that reads
// back to the same text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/net/Codec.h"
#include "protocol/dice/DiceKeys.h"
#include "protocol/shared/BankItem.h"
#include "protocol/shared/ChatItem.h"
#include "protocol/shared/Event.h"
#include "protocol/shared/MessageValues.h"
#include "protocol/shared/ModuleItem.h"
#include "protocol/shared/UserItem.h"
#include "protocol/slots/SlotKeys.h"
#include "protocol/texas/TexasMessages.h"

namespace {

using namespace quorva;
using protocol::ParameterKey;

// Aborting makes libFuzzer treat the input as a crash and keep it. The line printed first tells a
// broken expectation apart from a memory error.
[[noreturn]] void fault(const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
    std::abort();
}

// Checks that writing is stable. The value is written, read back and written again, and the two
// texts are compared, so T needs no equality operator.
template <class T>
void writesBack(const T& value) {
    // The first written text is the reference, not the fuzzed input. The input may use other
    // letter case, carry unknown members or omit fields, so it can differ from what is written.
    const std::string once = json::write(value);
    const auto again = json::decode<T>(once);
    if (!again || json::write(*again) != once) {
        fault("no round trip", once);
    }
}

// A typed read: a refusal carries a reason; an object writes back.
template <class Key>
void readKey(const net::ParameterTable& table, Key key) {
    // The type of the key decides what kind of value is read, so one template serves the dice keys
    // and the slot keys alike.
    std::string error;
    const auto value = protocol::read(table, key, &error);
    if (!value) {
        if (error.empty()) {
            fault("refused without a reason", std::to_string(key.code));
        }
        // A refusal with a reason is an ordinary outcome for a fuzzed table and ends the check
        // here.
        return;
    }
    // Decided at compile time for each key type: where json::write does not accept the value, the
    // round trip is left out and the read alone is exercised.
    if constexpr (requires { json::write(*value); }) {
        writesBack(*value);
    }
}

// A ParameterKey says nothing about the type stored under it, so the caller names T. The key is
// narrowed to the byte that indexes the table.
template <class T>
void readShared(const net::ParameterTable& table, ParameterKey key) {
    std::string error;
    const auto value = protocol::readJson<T>(table, static_cast<std::uint8_t>(key), &error);
    if (!value) {
        if (error.empty()) {
            fault("refused without a reason", std::to_string(static_cast<int>(key)));
        }
        return;
    }
    writesBack(*value);
}

void readShared(const net::ParameterTable& table) {
    (void)protocol::readSubCode(table);
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would not
    // end.
    for (int key = 0; key < 256; ++key) {
        (void)protocol::readText(table, static_cast<std::uint8_t>(key));
    }
    readShared<protocol::LoginItem>(table, ParameterKey::LoginItem);
    readShared<protocol::UserItem>(table, ParameterKey::UserItem);
    readShared<protocol::BankItem>(table, ParameterKey::BankItem);
    readShared<std::vector<protocol::ModuleItem>>(table, ParameterKey::ModuleList);
    readShared<protocol::RoomItem>(table, ParameterKey::RoomItem);
    readShared<std::vector<protocol::RoomItem>>(table, ParameterKey::RoomListPart);
    readShared<protocol::UserItem>(table, ParameterKey::RoomUser);
    readShared<std::vector<protocol::UserItem>>(table, ParameterKey::RoomUsers);
    readShared<protocol::ChatItem>(table, ParameterKey::ChatItem);
    // Reads the text as a bare JSON number, which covers a value that is not an object.
    readShared<std::int64_t>(table, ParameterKey::Text);
}

// The keys are tried whatever the message's own code says, so a single input can reach many
// readers. A key that the table lacks takes the refusal path in readKey.
void readDice(const net::ParameterTable& table) {
    using K = protocol::dice::DiceKeys;
    readKey(table, K::Bet);
    readKey(table, K::Move);
    readKey(table, K::UserKey);
    readKey(table, K::BuyInAmount);
    readKey(table, K::TourItem);
    readKey(table, K::RoomId);
    readKey(table, K::Status);
    readKey(table, K::History);
    readKey(table, K::Boxes);
    readKey(table, K::Progressive);
    readKey(table, K::User);
    readKey(table, K::Credit);
    readKey(table, K::Bank);
    readKey(table, K::RoomUser);
    readKey(table, K::TourUsers);
    readKey(table, K::ServerDealer);
    readKey(table, K::PlayerDealer);
    readKey(table, K::Die1);
    readKey(table, K::Die2);
    readKey(table, K::Die3);
    readKey(table, K::Win);
    readKey(table, K::Wins);
    readKey(table, K::Setting);
    readKey(table, K::TourState);
}

void readSlots(const net::ParameterTable& table) {
    using K = protocol::slots::SlotKeys;
    readKey(table, K::MachineId);
    readKey(table, K::UserKey);
    readKey(table, K::Spin);
    readKey(table, K::ChosenCard);
    readKey(table, K::BigOrSmall);
    readKey(table, K::BuyInAmount);
    readKey(table, K::RoomId);
    readKey(table, K::Machines);
    readKey(table, K::User);
    readKey(table, K::Machine);
    readKey(table, K::Bonus);
    readKey(table, K::DoubleDown);
    readKey(table, K::Window);
    readKey(table, K::Cards);
    readKey(table, K::Progressive);
    readKey(table, K::Lines);
    readKey(table, K::GameState);
    readKey(table, K::LineWins);
    readKey(table, K::BonusWin);
    readKey(table, K::ScatterWin);
    readKey(table, K::ProgressiveWin);
    readKey(table, K::Credit);
    readKey(table, K::Bank);
    readKey(table, K::RoomUser);
    // Strip builds its key from a reel number, counted here from 1 to 5.
    for (int reel = 1; reel <= 5; ++reel) {
        readKey(table, K::Strip(reel));
    }
}

// A request holds its table directly, while the other messages have theirs behind a dereference.
// Overload resolution prefers this non-template for a request, so the visitor below can treat the
// alternatives alike.
net::ParameterTable& tableOf(net::OperationRequest& request) {
    return request.parameters;
}
template <class M>
net::ParameterTable& tableOf(M& message) {
    return *message.parameters;
}

}  // namespace

// Decodes once, then runs the readers over the one resulting table. Reaching the end without an
// abort is the pass condition.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto message = net::decode({data, size}, error);
    if (!message) {
        // Bytes that do not decode hold no table to read, so the input ends here as a normal run.
        return 0;
    }
    // The table is moved out of the decoded message into shared ownership, because the event built
    // below takes a shared table. The message's own table must not be used after this.
    const protocol::SharedParameters parameters = std::visit(
        [](auto& m) { return std::make_shared<net::ParameterTable>(std::move(tableOf(m))); },
        *message);
    readShared(*parameters);
    readDice(*parameters);
    readSlots(*parameters);
    // The event code is a fixed 0, since the point is to run the reader over the table. The
    // sub-code comes from that same table.
    const protocol::Event event(0, protocol::readSubCode(*parameters), parameters);
    (void)protocol::texas::readMinBet(event);
    return 0;
}
