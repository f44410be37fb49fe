#include <gtest/gtest.h>

#include "main/models/BankModel.h"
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
    model.ADD(std::vector<protocol::LogItem>{});
    EXPECT_TRUE(model.LogList().empty());
    EXPECT_EQ(announced, (std::vector<std::size_t>{3, 0}));
}

TEST(BankModel, UpdatesCopyTheBalancesAndKeepTheHeldIdentity) {
    BankModel model;
    model.dispatcher = std::make_shared<ioc::EventDispatcher>();
    std::vector<std::int64_t> announced;
    model.dispatcher->addListener(BankModel::BANK_UPDATE, [&](const ioc::Event& e) {
        announced.push_back(e.dataAs<protocol::BankItem>()->Coin);
    });
    model.UpdateItem(std::nullopt);
    EXPECT_FALSE(model.BankItem().has_value());

    protocol::BankItem first;
    first.UserKey = std::string("k1");
    first.WebCoin = 7;
    first.BonusGameId = std::string("wheel");
    first.Coin = 100;
    model.ADD(first);
    protocol::BankItem next;
    next.UserName = std::string("Ana");
    next.UserKey = std::string("k2");
    next.WebCoin = 99;
    next.BonusGameId = std::string("other");
    next.Coin = 250;
    next.GameCoin = 5;
    next.Gem = 3;
    next.XP = 1408;
    next.Level = 3;
    next.Guid = std::string("g");
    next.Achievement = protocol::AchievementItem{1, std::string("Bronze"), 1, 99, {}};
    model.UpdateItem(next);
    const auto& held = *model.BankItem();
    EXPECT_EQ(held.UserName, "Ana");
    EXPECT_EQ(held.Coin, 250);
    EXPECT_EQ(held.GameCoin, 5);
    EXPECT_EQ(held.Gem, 3);
    EXPECT_EQ(held.XP, 1408);
    EXPECT_EQ(held.Level, 3);
    EXPECT_EQ(held.Guid, "g");
    EXPECT_EQ(held.Achievement->Name, "Bronze");
    EXPECT_EQ(held.UserKey, std::nullopt) << "the first update's was never copied either";
    EXPECT_EQ(held.WebCoin, 0);
    EXPECT_EQ(held.BonusGameId, std::nullopt);

    model.UpdateCredit(40);
    EXPECT_EQ(model.BankItem()->Gem, 3);
    model.CLEAR();
    EXPECT_EQ(model.BankItem()->Coin, 0);
    EXPECT_EQ(model.BankItem()->Gem, 0);
    EXPECT_EQ(model.BankItem()->UserName, std::nullopt);
    EXPECT_EQ(announced, (std::vector<std::int64_t>{100, 250, 40})) << "no event for CLEAR";
}

}  // namespace
}  // namespace quorva::main::testing
