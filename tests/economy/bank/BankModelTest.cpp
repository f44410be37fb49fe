/*
 * Checks how BankModel merges a received bank into the single item it holds, and when it announces
 * that. `Bank` gives the model a dispatcher and keeps the item pointer that came with each
 * "bank_update". UpdateItem and UpdateCredit announce their change, while the plain setter, an
 * empty update and CLEAR stay silent, so the tests check the number of announcements along with
 * the fields.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "economy/bank/BankModel.h"

namespace quorva::economy::testing {
namespace {

// A bank with its fields filled in. UserKey, WebCoin and BonusGameId differ from the values the
// test sets beforehand, so copying one of them by mistake would be noticed.
protocol::BankItem received() {
    protocol::BankItem b;
    b.Guid = std::string("g-2");
    b.UserName = std::string("Ana");
    b.UserKey = std::string("k2");
    b.Coin = 250;
    b.WebCoin = 99;
    b.GameCoin = 5;
    b.Gem = 3;
    b.XP = 1408;
    b.Level = 3;
    b.BonusGameId = std::string("other");
    b.BonusAt = json::DateTime{};
    b.Achievement = protocol::AchievementItem{1, std::string("Bronze"), 1, 99, {}};
    return b;
}

struct Bank {
    BankModel model;
    std::vector<const protocol::BankItem*> announced;  // the item each "bank_update" carried
    Bank() {
        model.dispatcher = std::make_shared<ioc::EventDispatcher>();
        model.dispatcher->addListener(BankModel::UPDATE, [this](const ioc::Event& e) {
            announced.push_back(e.dataAs<protocol::BankItem>());
        });
    }
};

TEST(BankModel, UpdatesCopyAllButTheKeptFieldsIntoTheOneHeldItem) {
    Bank b;
    // The address is taken before the setter runs, so the later comparison shows that neither the
    // setter nor UpdateItem moves the item; references to it stay good.
    const auto* held = &*b.model.BankItem();
    EXPECT_EQ(held->Coin, 0) << "an empty item from the start";
    EXPECT_FALSE(held->UserKey.has_value());

    protocol::BankItem own;
    // These three fields belong to the held bank and must survive an update that brings other
    // values for them.
    own.UserKey = std::string("k1");
    own.WebCoin = 7;
    own.BonusGameId = std::string("wheel");
    b.model.BankItem(own);  // the setter alone replaces, without an event
    EXPECT_TRUE(b.announced.empty());

    b.model.UpdateItem(received());
    const auto& item = *b.model.BankItem();
    EXPECT_EQ(&item, held) << "changed in place, never replaced";
    EXPECT_EQ(item.UserKey, "k1");
    EXPECT_EQ(item.WebCoin, 7);
    EXPECT_EQ(item.BonusGameId, "wheel");
    const auto r = received();
    EXPECT_EQ(item.Guid, r.Guid);
    EXPECT_EQ(item.UserName, r.UserName);
    EXPECT_EQ(item.Coin, r.Coin);
    EXPECT_EQ(item.GameCoin, r.GameCoin);
    EXPECT_EQ(item.Gem, r.Gem);
    EXPECT_EQ(item.XP, r.XP);
    EXPECT_EQ(item.Level, r.Level);
    // Only the presence of the date is checked, since the received one is default-made.
    EXPECT_TRUE(item.BonusAt.has_value());
    ASSERT_TRUE(item.Achievement.has_value());
    EXPECT_EQ(item.Achievement->Name, "Bronze");
    ASSERT_EQ(b.announced.size(), 1u);
    EXPECT_NE(b.announced[0], nullptr);

    b.model.UpdateItem(std::nullopt);
    EXPECT_EQ(b.announced.size(), 1u) << "none is ignored, without an event";

    // Sets the coins to 40, not by 40: the balance was 250. The gems stay, and the change is
    // announced.
    b.model.UpdateCredit(40);
    EXPECT_EQ(item.Coin, 40);
    EXPECT_EQ(item.Gem, 3);
    EXPECT_EQ(b.announced.size(), 2u);
}

TEST(BankModel, ClearEmptiesNamesCoinsAndGemsOnlyAndSaysNothing) {
    Bank b;
    b.model.UpdateItem(received());
    b.model.CLEAR();
    const auto& item = *b.model.BankItem();
    // An absent optional does not equal an empty string, so this also shows that CLEAR leaves the
    // three texts present but empty.
    EXPECT_EQ(item.UserKey, "");
    EXPECT_EQ(item.UserName, "");
    EXPECT_EQ(item.Guid, "");
    EXPECT_EQ(item.Coin, 0);
    EXPECT_EQ(item.Gem, 0);
    // From here on, the fields that CLEAR leaves as they were.
    EXPECT_EQ(item.GameCoin, 5);
    EXPECT_EQ(item.XP, 1408);
    EXPECT_EQ(item.Level, 3);
    EXPECT_TRUE(item.Achievement.has_value());
    EXPECT_EQ(b.announced.size(), 1u) << "only the update announced";
}

}  // namespace
}  // namespace quorva::economy::testing
