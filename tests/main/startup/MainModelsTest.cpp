/*
 * Checks two models of the main module without starting a client. The settings model gets an
 * in-memory key-value store that outlives it, so a second instance over the same store stands for
 * the next run. The log model gets a bare dispatcher, and the sizes its listener notes show which
 * calls announced a change.
 */
#include <gtest/gtest.h>

#include "main/models/LogModel.h"
#include "main/models/SettingModel.h"
#include "platform/settings/MemoryKeyValueStore.h"

namespace quorva::main::testing {
namespace {

TEST(SettingModel, SwitchesStartOnSurviveARunAndReadOnlyOneAsOn) {
    auto store = std::make_shared<settings::MemoryKeyValueStore>();
    store->set(SettingModel::IS_GLOBAL_CHAT, "2");  // neither on nor off
    {
        SettingModel first(store);
        EXPECT_TRUE(first.IsRoomChat());
        // The stored "2" is a value but not "1", so it reads as off; a switch with nothing stored
        // reads as on.
        EXPECT_FALSE(first.IsGlobalChat());
        EXPECT_TRUE(first.IsMiniGift());
        EXPECT_TRUE(first.IsFullscreenGift());
        first.IsMiniGift(false);
    }
    EXPECT_EQ(store->get(SettingModel::IS_GLOBAL_CHAT), "2");
    SettingModel next(store);
    EXPECT_FALSE(next.IsMiniGift());
    EXPECT_TRUE(next.IsRoomChat());
    // Read on every access: a change through one instance shows in the other.
    SettingModel other(store);
    other.IsRoomChat(false);
    EXPECT_FALSE(next.IsRoomChat());
}

TEST(LogModel, ReplacingTheHistoryAnnouncesItAddingOneDoesNot) {
    LogModel model;
    model.dispatcher = std::make_shared<ioc::EventDispatcher>();
    std::vector<std::size_t> announced;
    model.dispatcher->addListener(
        LogModel::LOG_LIST_UPDATE,
        [&](const std::vector<protocol::LogItem>& logs) { announced.push_back(logs.size()); });
    protocol::LogItem line;
    line.Coin = std::string("5");
    model.ADD(line);
    model.ADD(line);
    EXPECT_TRUE(announced.empty());
    model.ADD(std::vector<protocol::LogItem>{line, line, line});
    EXPECT_EQ(model.LogList().size(), 3u);
    // An empty vector replaces the list too: it goes from three lines to none, and the listener
    // notes 0 after 3.
    model.ADD(std::vector<protocol::LogItem>{});
    EXPECT_TRUE(model.LogList().empty());
    EXPECT_EQ(announced, (std::vector<std::size_t>{3, 0}));
}

}  // namespace
}  // namespace quorva::main::testing
