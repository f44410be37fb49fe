#include "platform/ioc/EventDispatcher.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log/Log.h"

namespace quorva::ioc {
namespace {

TEST(EventDispatcher, CodeAndNameKeysAreDistinct) {
    EventDispatcher d;
    std::vector<std::string> heard;
    d.addListener(38, [&](const Event& e) { heard.push_back("code:" + e.key().toString()); });
    d.addListener("38", [&](const Event& e) { heard.push_back("name:" + e.key().toString()); });
    d.addListener(std::string("public_message"), [&] { heard.push_back("plain"); });

    d.dispatch(38);
    d.dispatch("38");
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
        read = 99;
        d.dispatch("n", row.data);
        EXPECT_EQ(read, row.number) << row.data.type().name();
    }
}

TEST(EventDispatcher, CarriesDataAsTheObjectAndTextAsString) {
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
    d.dispatch("e", "WaitingPrefab");
    d.dispatch("e");
    EXPECT_EQ(seen, (std::vector<std::string>{"item4", "text:WaitingPrefab", "none"}));
}

TEST(EventDispatcher, DeliveryUsesASnapshotAndSkipsRemovedListeners) {
    EventDispatcher d;
    std::vector<std::string> order;
    ListenerId second = 0;
    d.addListener("k", [&] {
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
    d.dispatch(7);
    log::setSink({});
    EXPECT_TRUE(later);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("bad payload"), std::string::npos);
}

}  // namespace
}  // namespace quorva::ioc
