/*
 * Checks event delivery at compile time and at run time. Static assertions probe which data and
 * listeners a typed key accepts; the tests then dispatch through an EventDispatcher and compare
 * what the listeners recorded. A typed key shares its name or number with a bare key, so data of
 * another type can still arrive under it, and listeners that want the typed data are then passed
 * over. Two tests swap the process's log sink to capture messages and put it back before they
 * assert.
 */
#include "platform/ioc/EventDispatcher.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/fsm/EnumNames.h"
#include "platform/log/Log.h"

namespace quorva::ioc {
namespace {

struct Item {
    int value;
};

constexpr Key<Item> kItem{"item"};
constexpr Key<> kPing{"ping"};
constexpr Key<std::optional<std::string>> kMaybeText{"maybe"};

// Turns "does this call compile" into a bool. The calls sit in a requires expression with template
// parameters, so a refused overload gives false instead of stopping the build.
template <class K, class D>
concept Dispatchable = requires(EventDispatcher& d, const K& key, D data) {
    d.dispatch(key, data);
};
template <class K>
concept DispatchableBare = requires(EventDispatcher& d, const K& key) {
    d.dispatch(key);
};
template <class K, class F>
concept Listenable = requires(EventDispatcher& d, const K& key, F f) {
    d.addListener(key, f);
};

// A typed key takes its own data and listeners only; the rest does not compile.
static_assert(Dispatchable<Key<Item>, Item>);
static_assert(!Dispatchable<Key<Item>, int>);
// std::any is refused although it could hold an Item, as its content is not known until run time.
static_assert(!Dispatchable<Key<Item>, std::any>);
// What counts is conversion to the key's type: a const char* makes a std::string, while an int
// makes no Item.
static_assert(Dispatchable<Key<std::string>, const char*>);
static_assert(!Dispatchable<Key<>, int>);
static_assert(DispatchableBare<Key<>>);
static_assert(!DispatchableBare<Key<Item>>);
// A key whose data is optional may be dispatched without data; its listeners then receive an empty
// optional.
static_assert(DispatchableBare<Key<std::optional<std::string>>>);
static_assert(Listenable<Key<Item>, void (*)(const Item&)>);
static_assert(Listenable<Key<Item>, void (*)()>);
static_assert(!Listenable<Key<Item>, void (*)(const std::string&)>);
// A listener that takes the whole Event goes with a bare key. Typed keys accept their data type or
// no parameter.
static_assert(!Listenable<Key<Item>, void (*)(const Event&)>);
static_assert(!Listenable<Key<>, void (*)(const Event&)>);

// Trigger gets names from the specialization below and so maps to a text key. Code has none and
// maps to its number, 30.
enum class Trigger { go, stop };
enum class Code : std::uint8_t { Login = 30 };

}  // namespace
}  // namespace quorva::ioc

// A specialization must be declared in a namespace that encloses the template's own. quorva::ioc
// does not enclose quorva::fsm, so both namespaces are closed here and reopened afterwards.
template <>
struct quorva::fsm::EnumNames<quorva::ioc::Trigger> {
    // Matched by position with the enumerators, go at 0 and stop at 1; reordering one side alone
    // would swap the keys.
    static constexpr std::array<std::string_view, 2> value{"go", "stop"};
};

namespace quorva::ioc {
namespace {

TEST(TypedKey, ListenersTakeTheDataAndSkipOtherDataOfTheSameName) {
    std::vector<std::string> lines;
    log::setSink([&](log::Level, std::string_view line) { lines.emplace_back(line); });
    EventDispatcher d;
    std::vector<std::string> heard;
    d.addListener(kItem, [&](const Item& item) { heard.push_back(std::to_string(item.value)); });
    d.addListener(kItem, [&] { heard.push_back("plain"); });
    d.addListener(kMaybeText, [&](const std::optional<std::string>& text) {
        heard.push_back(text.value_or("(none)"));
    });
    d.dispatch(kItem, Item{4});
    // Going through the bare key avoids the compile-time check and sends a string under "item".
    // The Item listener is skipped with one log line, while the listener without parameters still
    // adds the second "plain".
    d.dispatch(kItem.key(), std::string("not an item"));
    d.dispatch(kMaybeText);
    d.dispatch(kMaybeText, "text");
    // The sink holds a reference to the local lines, so it is taken off before ASSERT_EQ, which
    // can leave the test early.
    log::setSink({});
    EXPECT_EQ(heard, (std::vector<std::string>{"4", "plain", "plain", "(none)", "text"}));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0],
              "EventDispatcher listener of item skipped: the data is not of its key's type");
}

TEST(TypedKey, BindsAndComparesAsItsBareKey) {
    EXPECT_EQ(EventKeyView(kItem), EventKeyView("item"));
    EXPECT_EQ(EventKey(kPing).toString(), "ping");
    // A typed key may stand for a number as well as a name.
    EXPECT_EQ(Key<int>(38).key(), EventKeyView(38));
    EXPECT_EQ(keyOf(Trigger::stop), EventKeyView("stop"));
    EXPECT_EQ(keyOf(Code::Login), EventKeyView(30));
}

TEST(EventDispatcher, CodeAndNameKeysAreDistinct) {
    EventDispatcher d;
    std::vector<std::string> heard;
    // The number 38 and the text "38" look alike once printed, so the prefixes show which listener
    // ran.
    d.addListener(38, [&](const Event& e) { heard.push_back("code:" + e.key().toString()); });
    d.addListener("38", [&](const Event& e) { heard.push_back("name:" + e.key().toString()); });
    d.addListener(std::string("public_message"), [&] { heard.push_back("plain"); });

    d.dispatch(38);
    d.dispatch("38");
    // Added as std::string and dispatched as std::string_view: keys match by their characters, not
    // by the type that carried them. The dispatch of 39 after it finds no listener and does
    // nothing.
    d.dispatch(std::string_view("public_message"));
    d.dispatch(39);

    EXPECT_EQ(heard, (std::vector<std::string>{"code:38", "name:38", "plain"}));
    EXPECT_TRUE(d.hasListener(38));
    EXPECT_FALSE(d.hasListener(39));
}

TEST(EventDispatcher, ReadsNumbersWhateverTheirWidth) {
    struct Row {
        std::any data;
        std::optional<std::int64_t> number;
    };
    // A number is read if it is an integer that fits std::int64_t. 4000000000 is past the signed
    // 32-bit maximum of 2147483647 and must not turn negative; 18446744073709551615 does not fit
    // and gives nullopt, as do text, 1.5 and an empty any.
    const Row rows[] = {
        {std::int32_t{-7}, -7},
        {std::uint8_t{200}, 200},
        {std::int16_t{-300}, -300},
        {std::int64_t{1} << 40, std::int64_t{1} << 40},
        {std::uint32_t{4000000000u}, 4000000000LL},
        {std::uint64_t{18446744073709551615ull}, std::nullopt},
        {std::string("5"), std::nullopt},
        {1.5, std::nullopt},
        {std::any{}, std::nullopt},
    };
    EventDispatcher d;
    std::optional<std::int64_t> read;
    d.addListener("n", [&](const Event& e) { read = e.number(); });
    for (const auto& row : rows) {
        // No row expects 99, so a listener that failed to run would show up even in the rows that
        // expect nullopt.
        read = 99;
        d.dispatch("n", row.data);
        EXPECT_EQ(read, row.number) << row.data.type().name();
    }
}

TEST(EventDispatcher, CarriesDataAsTheObjectAndTextAsString) {
    // Hides the Item of the enclosing namespace; dataAs matches this local type.
    struct Item {
        int value;
    };
    EventDispatcher d;
    std::vector<std::string> seen;
    d.addListener("e", [&](const Event& e) {
        if (const auto* item = e.dataAs<Item>()) {
            seen.push_back("item" + std::to_string(item->value));
        } else if (auto text = e.text()) {
            seen.push_back("text:" + std::string(*text));
        } else if (!e.hasData()) {
            seen.push_back("none");
        }
    });
    d.dispatch("e", Item{4});
    // The literal is carried as text, so text() finds it without the caller building a
    // std::string.
    d.dispatch("e", "WaitingPrefab");
    d.dispatch("e");
    EXPECT_EQ(seen, (std::vector<std::string>{"item4", "text:WaitingPrefab", "none"}));
}

TEST(EventDispatcher, DeliveryUsesASnapshotAndSkipsRemovedListeners) {
    EventDispatcher d;
    std::vector<std::string> order;
    // Declared ahead of the first listener, which captures it by reference; the real id is filled
    // in before the dispatch.
    ListenerId second = 0;
    d.addListener("k", [&] {
        // Changes the listener list in the middle of a delivery. "second" is in the snapshot but
        // removed before its turn, so it is skipped; "added" is not in the snapshot and waits for
        // the next dispatch. Each run adds one more such listener.
        order.push_back("first");
        d.addListener("k", [&] { order.push_back("added"); });
        d.removeListener(second);
    });
    second = d.addListener("k", [&] { order.push_back("second"); });
    d.addListener("k", [&] { order.push_back("third"); });

    d.dispatch("k");
    EXPECT_EQ(order, (std::vector<std::string>{"first", "third"}));
    order.clear();
    d.dispatch("k");
    // The listener added by the first delivery runs; the one added now does not.
    EXPECT_EQ(order, (std::vector<std::string>{"first", "third", "added"}));
    d.removeListener(second);  // already gone: nothing happens
}

TEST(EventDispatcher, ListenerFailureIsLoggedAndLaterListenersStillRun) {
    std::vector<std::string> lines;
    log::setSink([&](log::Level, std::string_view line) { lines.emplace_back(line); });
    EventDispatcher d;
    bool later = false;
    d.addListener(7, [] { throw std::runtime_error("bad payload"); });
    d.addListener(7, [&] { later = true; });
    // The exception stops inside dispatch: it becomes one log line holding its message, and the
    // second listener is called as usual.
    d.dispatch(7);
    log::setSink({});
    EXPECT_TRUE(later);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("bad payload"), std::string::npos);
}

}  // namespace
}  // namespace quorva::ioc
