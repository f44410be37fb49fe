/*
 * Compares the top bar's texts, badge, sounds and outgoing events with the bank and user data
 * given to the models. The bank cases sign in the same player, send a first update to get past the
 * template's texts, and then apply the change under test. Amounts are read forty frames after an
 * update rather than at once. Events with a payload of the wrong type are mixed in to show that
 * they leave the bar as it was.
 */
#include <gtest/gtest.h>

#include <limits>

#include "common/format/MoneyHelper.h"
#include "lobby/shell/TopBarMediator.h"
#include "platform/ui/RectTransform.h"
#include "tests/lobby/shell/ShellFixture.h"

namespace quorva::lobby::testing {
namespace {

// Without an achievement the field stays unset, which is how a test builds a bank that earns no
// badge.
protocol::BankItem bankOf(std::int64_t coin, std::int32_t gem, bool achievement = true) {
    protocol::BankItem b;
    b.Coin = coin;
    b.Gem = gem;
    b.Level = 4;
    if (achievement) {
        b.Achievement =
            protocol::AchievementItem{1, std::string("Bronze"), 1, 99, std::string("/a.png")};
    }
    return b;
}

protocol::UserItem player() {
    protocol::UserItem u;
    u.UserName = std::string("Ana <b>");
    u.UserKey = std::string("k1");
    // Twenty-one characters, which the bar cuts to the first twelve plus three dots.
    u.UserMessage = std::string("a status of twenty ch");
    u.isLogin = true;
    u.GenderTypeItem = protocol::GenderTypeItem{std::string("female"), std::string("Female")};
    u.VisibleStatusTypeItem = protocol::VisibleStatusTypeItem{std::string("away"), {}};
    u.BankItem = bankOf(1500, 3);
    return u;
}

TEST(TopBar, ShowsThePlayerAndTheBankAtTheTopOfTheLobby) {
    Shell t;
    t.ready(player());
    ASSERT_NE(t.shown("TopBarPrefab"), nullptr);
    const auto centre = [&](const char* path) {
        return ui::RectTransform::of(*t.driver.find(Shell::bar(path))).screenCenter();
    };
    // Vertical positions count up from the bottom edge: 672 for the top bar against 36 for the
    // bottom bar.
    EXPECT_EQ(centre("TopBar"), (ui::Vec2{640, 720 - 48}));
    EXPECT_EQ(centre("BottomBar"), (ui::Vec2{640, 36}));
    EXPECT_EQ(centre("TopBar/Avatar"), (ui::Vec2{56, 720 - 48}));

    EXPECT_EQ(t.text("TopBar/UserName"), "Ana <b>");  // literally
    EXPECT_EQ(t.text("TopBar/UserDescription"), "a status of ...");
    EXPECT_EQ(t.text("TopBar/Avatar/Status/Caption/Text"), "Away");
    EXPECT_FALSE(t.active("TopBar/Avatar/Status/Caption"));
    EXPECT_FALSE(t.active("TopBar/GiftHolder"));
    // The template's texts and no sound until the first "bank_update".
    t.frame(40);
    EXPECT_EQ(t.text("TopBar/BtnCoin/TxtBankValue"), "0");
    EXPECT_EQ(t.text("TopBar/BtnGem/TxtGemValue"), "0");
    EXPECT_TRUE(t.played.empty());
    // The same amounts that ready put in the model, but the first update the bar hears, so it
    // counts as a rise from 0 and plays the sound.
    t.bank->UpdateItem(bankOf(1500, 3));
    t.frame(40);
    EXPECT_EQ(t.text("TopBar/BtnCoin/TxtBankValue"), "1,500");
    EXPECT_EQ(t.text("TopBar/BtnGem/TxtGemValue"), "3");
    EXPECT_EQ(t.text("TopBar/BtnLevel/TxtLevel"), "4");
    EXPECT_TRUE(t.active("TopBar/BtnBankAchiev/ImgBankAchiev"));
    EXPECT_EQ(t.played, std::vector<std::string>{"buyin"});
    EXPECT_NE(t.text("BottomBar/Background/VersionText"), "");

    // A gift arrives; a user without a status text shows "...".
    protocol::PlayGiftItem gift;
    gift.GiftId = std::string("7");
    gift.SenderName = std::string("Mira");
    t.user->UpdateGift(gift);
    EXPECT_TRUE(t.active("TopBar/GiftHolder"));
    EXPECT_EQ(t.text("TopBar/GiftHolder/Gift/Caption/Text"), "from: Mira");
    // Changed in place on the shared item, so no event goes out and the bar still shows the old
    // text.
    t.user->UserItem()->UserMessage.reset();
    // With the wrong payload the handler must not fall back on the model, which would already give
    // "...".
    t.main->Dispatcher().dispatch("main_user_update", std::string("not a user"));
    EXPECT_EQ(t.text("TopBar/UserDescription"), "a status of ...");
    // Setting the same item again is what announces the change.
    t.user->UserItem(t.user->UserItem());
    EXPECT_EQ(t.text("TopBar/UserDescription"), "...");
}

TEST(TopBar, BankUpdatesPlayTheCoinSoundOnlyWhenCoinsOrGemsGrow) {
    struct Row {
        const char* name;
        protocol::BankItem bank;
        bool sound;
        const char* coins;
        const char* gems;
        bool badge;
    };
    // Each row starts from 1,500 coins and 3 gems. One more gem is enough for the sound even with
    // the coins unchanged. The badge needs both an achievement and at least one gem: with 0 gems
    // it is off although the achievement is there.
    const Row rows[] = {
        {"the same bank", bankOf(1500, 3), false, "1,500", "3", true},
        {"coins down", bankOf(900, 3), false, "900", "3", true},
        {"gems up by one", bankOf(1500, 4), true, "1,500", "4", true},
        {"no gems, an achievement", bankOf(1500, 0), false, "1,500", "0", false},
        {"gems without an achievement", bankOf(1500, 3, false), false, "1,500", "3", false},
    };
    for (const auto& row : rows) {
        Shell t;
        t.ready(player());
        t.bank->UpdateItem(bankOf(1500, 3));
        t.frame(40);
        // Forgets the sound of the first update, which would otherwise count as the row's own.
        t.played.clear();
        t.bank->UpdateItem(row.bank);
        // Must neither play a sound nor replace the amounts just set.
        t.main->Dispatcher().dispatch("bank_update", std::string("not a bank"));
        t.frame(40);
        EXPECT_EQ(!t.played.empty(), row.sound) << row.name;
        EXPECT_EQ(t.text("TopBar/BtnCoin/TxtBankValue"), row.coins) << row.name;
        EXPECT_EQ(t.text("TopBar/BtnGem/TxtGemValue"), row.gems) << row.name;
        EXPECT_EQ(t.active("TopBar/BtnBankAchiev/ImgBankAchiev"), row.badge) << row.name;
    }
}

// A bank below zero is refused where it is read and changes nothing; an
// amount whose digits do not fit its box is shortened to fit.
TEST(TopBar, ABankBelowZeroIsRefusedAndALongAmountIsShortenedWithinItsBox) {
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    constexpr std::int32_t kMostGems = std::numeric_limits<std::int32_t>::max();
    struct Row {
        const char* name;
        protocol::BankItem bank;
        std::string coins;
        std::string gems;
    };
    // The good half of a refused bank is dropped too: 9 gems next to negative coins leave 3 on
    // show, and 900 coins next to negative gems leave 1,500.
    const Row rows[] = {
        {"negative coins", bankOf(-2'147'483'647, 9), "1,500", "3"},
        {"negative gems", bankOf(900, -2'147'483'647), "1,500", "3"},
        {"i64 max coins", bankOf(kMost, kMostGems), common::MoneyHelper::ConvertMoney_3(kMost),
         common::MoneyHelper::ConvertMoney_3(kMostGems)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Shell t;
        t.ready(player());
        t.frame(40);
        t.bank->UpdateItem(bankOf(1'500, 3));  // the top bar shows banks from the first update
        t.frame(40);
        t.bank->UpdateItem(row.bank);
        t.frame(40);
        EXPECT_EQ(t.text("TopBar/BtnCoin/TxtBankValue"), row.coins);
        EXPECT_EQ(t.text("TopBar/BtnGem/TxtGemValue"), row.gems);
        for (const char* path : {"TopBar/BtnCoin/TxtBankValue", "TopBar/BtnGem/TxtGemValue"}) {
            auto* object = t.driver.find(Shell::bar(path));
            ASSERT_NE(object, nullptr) << path;
            const auto* text = object->getComponent<ui::Text>();
            const auto& rect = ui::RectTransform::of(*object);
            // An amount wider than its box passes only if the text is set to shrink and nothing is
            // cut at the fitted size.
            const bool fits = text->preferredWidth() <= rect.width();
            const bool shrunk = text->overflow() == ui::TextOverflow::Shrink &&
                                !text->fitted({rect.width(), rect.height()}).cut;
            EXPECT_TRUE(fits || shrunk) << path << " " << text->text();
        }
    }
}

TEST(TopBar, ButtonsClickAndOpenTheirScreens) {
    struct Row {
        const char* button;
        const char* opens;  // screen added, or what goes out on the main context
    };
    const Row rows[] = {
        {"TopBar/BtnBankAchiev", "AchievementPrefab"},
        {"TopBar/BtnGem", "AchievementPrefab"},
        {"TopBar/BtnLevel", "LevelPrefab"},
        {"TopBar/BtnMenu", "SettingPrefab"},
        {"TopBar/BtnGlobalChat", "GlobalChatPrefab"},
        {"TopBar/Avatar", "show_user_info"},
        {"TopBar/BtnCoin", "to ShopModule prefab_add ShopPrefab"},
    };
    for (const auto& row : rows) {
        Shell t;
        t.ready(player());
        t.played.clear();
        t.heard.clear();
        ASSERT_TRUE(t.driver.click(Shell::bar(row.button))) << row.button;
        EXPECT_EQ(t.played, std::vector<std::string>{"click"}) << row.button;
        // The dispatched list was not cleared before the click, so an event sent out during
        // sign-in would fail the row as well; the two lists together must hold exactly one entry.
        std::vector<std::string> out = t.dispatched;
        for (const auto& h : t.heard) {
            // "prefab_add LevelPrefab" becomes "LevelPrefab", which lets added screens and
            // outgoing events be compared in one list.
            out.push_back(h.substr(std::string("prefab_add ").size()));
        }
        EXPECT_EQ(out, std::vector<std::string>{row.opens}) << row.button;
    }
}

}  // namespace
}  // namespace quorva::lobby::testing
