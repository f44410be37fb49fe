// The player panel on the table template: its skill buttons by table state,
// the coin tests, the gift rows and requests, and the room's events.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "TexasExtrasFixture.h"
#include "common/rooms/RoomModels.h"
#include "common/rooms/RoomUserListModel.h"
#include "games/texas/views/TexasHoldemViewEvent.h"
#include "games/texas/views/extras/MobileTexasExtensionMediator.h"
#include "platform/engine/GameObject.h"
#include "protocol/texas/TexasCodes.h"
#include "protocol/texas/TexasGiftItems.h"

namespace quorva::games::texas::testing {
namespace {

using Op = protocol::texas::TexasOperationCode;
using protocol::texas::TexasGiftItem;
using protocol::texas::UseGiftAction;

constexpr std::int32_t kFold = static_cast<std::int32_t>(protocol::texas::KeyStatusPlayer::Fold);

// Fills only the fields the panel's rows and cost checks use; the rest keep their defaults.
TexasGiftItem giftItem(const char* id, std::int64_t price, bool vip = false) {
    TexasGiftItem g;
    g.GiftID = id;
    g.Price = price;
    g.VipOnly = vip;
    return g;
}

struct PlayerPanelTest : TexasExtrasTest {
    // The test keeps its own hold on both models, so it can fill the room's list and read which
    // user the panel picked.
    std::shared_ptr<common::RoomUserListModel> users =
        std::make_shared<common::RoomUserListModel>();
    std::shared_ptr<common::CurrentRoomUserInfo> current =
        std::make_shared<common::CurrentRoomUserInfo>();
    MobileTexasMainView& screen = make<MobileTexasMainView>("MobileTexasMainPrefab");
    MobileTexasExtensionView& panel =
        *screen.gameObject().getComponentInChildren<MobileTexasExtensionView>(true);

    // Everything the mediator needs is bound, and the catalogue filled, before the panel is
    // mediated, because the gift rows are built at that point and not again.
    PlayerPanelTest() {
        // The keys whose dispatches the tests read back with `keys()` and `last()`.
        watch({ioc::keyOf(Op::UseGift), "prefab_add", "quick_message", "show_user_info"});
        context.injector().bindValue<common::IRoomUserListModel>(users);
        context.injector().bindValue<common::ICurrentRoomUserInfo>(current);
        // The context owns its dispatcher. Sharing an empty owner gives a pointer that never
        // deletes it, which would otherwise happen twice.
        context.injector().bindValue<ioc::EventDispatcher>(
            std::shared_ptr<ioc::EventDispatcher>(std::shared_ptr<void>{}, &context.dispatcher()));
        extension->QuickGiftList({giftItem("heart", 500)});
        extension->StayGiftList({giftItem("rose", 2000)});
        extension->VipGiftList({giftItem("crown", 1000000, true)});
        // Enough for any gift or skill but the overflowing one, so a test that wants a refusal
        // lowers the coins itself.
        bank->item->Coin = 1000000;
        context.mediationBinder().bind<MobileTexasExtensionView, MobileTexasExtensionMediator>();
        // An EXPECT, because an ASSERT returns from its function and cannot be used in a
        // constructor.
        EXPECT_TRUE(context.mediationBinder().mediate(panel));
    }
    // Opens the panel about `key`, as an opener would.
    void openOn(const std::string& key) {
        // The event carries no player: the panel reads whom it is about from the model, so key and
        // name must be set first.
        extension->UserKey(key);
        extension->UserName(key == "me" ? "Me" : "P" + key);
        context.dispatcher().dispatch(ioc::EventKeyView("show_gift_panel"));
    }
    bool open() const { return panel.GiftPanel->activeSelf(); }
    TexasGiftInGameItem& row(const engine::Ref<ui::ScrollArea>& scroll) {
        // Each catalogue list starts with one gift, so the row found is the only one.
        auto* r = scroll->content()->gameObject().getComponentInChildren<TexasGiftInGameItem>(true);
        // A helper that returns a reference cannot use ASSERT; throwing fails the test with a
        // message instead of following a null pointer.
        if (r == nullptr) {
            throw std::runtime_error("no row");
        }
        return *r;
    }
    std::string error() const { return panel.TxtError->text(); }
};

TEST_F(PlayerPanelTest, RowsAreBuiltOnceFromTheCatalogueAndThePanelStartsClosed) {
    EXPECT_FALSE(open());
    EXPECT_FALSE(panel.BtnBg->gameObject().activeSelf());
    EXPECT_EQ(panel.TxtSkillMoney->text(), "Input value");
    auto& quick = row(panel.QuickGiftScroll);
    EXPECT_EQ(quick.TxtMoney->text(), "500");
    EXPECT_TRUE(quick.BtnSendAll->gameObject().activeSelf());
    EXPECT_FALSE(quick.VipObj->activeSelf());
    EXPECT_TRUE(row(panel.StayGiftScroll).BtnSendAll->gameObject().activeSelf());
    auto& vip = row(panel.VipGiftScroll);
    EXPECT_FALSE(vip.BtnSendAll->gameObject().activeSelf()) << "a VIP row sends to one";
    EXPECT_TRUE(vip.VipObj->activeSelf());
    // Round millions are shortened, while the 500 above is written in full.
    EXPECT_EQ(vip.TxtMoney->text(), "1M");

    // The list grows after the rows were built, and opening the panel must not build the second
    // one.
    extension->QuickGiftList({giftItem("heart", 500), giftItem("beer", 100)});
    openOn("u-3");
    EXPECT_EQ(panel.QuickGiftScroll->content()->gameObject().childCount(), 1u)
        << "later items get no row";
}

// On the own panel the shield opens in states 2 and 3 if the player is in the hand and has not
// folded. On another's panel the eye opens in states 4 and 5 if both are in and neither has
// folded. Each remaining row breaks one of these conditions.
TEST_F(PlayerPanelTest, TheSkillButtonsFollowTheTableStateAndBothPlayersHands) {
    struct Row {
        std::int32_t state;
        bool me;
        bool ownIn, ownFolded, otherIn, otherFolded;
        bool shield, eye;
    };
    const std::vector<Row> rows{
        {2, true, true, false, true, false, true, false},
        {3, true, true, false, true, false, true, false},
        {4, true, true, false, true, false, false, false},
        {1, true, true, false, true, false, false, false},
        {2, true, false, false, true, false, false, false},
        {3, true, true, true, true, false, false, false},
        {4, false, true, false, true, false, false, true},
        {5, false, true, false, true, false, false, true},
        {3, false, true, false, true, false, false, false},
        {6, false, true, false, true, false, false, false},
        {4, false, false, false, true, false, false, false},
        {4, false, true, true, true, false, false, false},
        {5, false, true, false, false, false, false, false},
        {5, false, true, false, true, true, false, false},
    };
    for (const Row& r : rows) {
        // Empties the table first, so no seat or fold from the row before leaks into this one.
        players->DicPlayers({});
        sit("me", 0, r.ownIn, r.ownFolded ? kFold : 0);
        sit("u-3", 3, r.otherIn, r.otherFolded ? kFold : 0);
        table->TableState(r.state);
        // Opened last, because opening is what sets the buttons from the table. The panel is still
        // open from the previous row, so this also shows that opening it again refreshes them.
        openOn(r.me ? "me" : "u-3");
        const auto where = ::testing::Message()
                           << "state " << r.state << (r.me ? " own" : " other") << " in " << r.ownIn
                           << r.otherIn << " folded " << r.ownFolded << r.otherFolded;
        EXPECT_EQ(panel.IsOpenShield(), r.shield) << where;
        EXPECT_EQ(panel.IsOpenEye(), r.eye) << where;
        // Which button is seen depends only on whose panel it is; whether it can be pressed
        // depends on the table.
        EXPECT_EQ(panel.BtnShield->gameObject().activeSelf(), r.me) << where;
        EXPECT_EQ(panel.BtnEye->gameObject().activeSelf(), !r.me) << where;
        EXPECT_EQ(r.me ? panel.BtnShield->interactable() : panel.BtnEye->interactable(),
                  r.me ? r.shield : r.eye)
            << where;
    }
    // The last row was about another player, so the text is the eye's.
    EXPECT_EQ(panel.TxtSkillDesc->text(), "Peek - A - Boo\n(the turn)");
}

TEST_F(PlayerPanelTest, TheShieldStaysDisabledOnceUsedAndEventGameInfoRefreshesIt) {
    sit("me", 0);
    table->TableState(2);
    openOn("me");
    EXPECT_TRUE(panel.BtnShield->interactable());
    EXPECT_EQ(panel.TxtSkillDesc->text(), "Shield a Card\n(before the turn)");
    // Changing the model alone is not what the test relies on: the event after it makes the open
    // panel look again.
    extension->IsActiveShield(true);
    context.dispatcher().dispatch(TexasHoldemViewEvent::Event_Game_Info);
    EXPECT_FALSE(panel.BtnShield->interactable()) << "used, even in PreFlop";
    // Called directly, since the button is disabled. The handler checks for itself and answers
    // with a message, leaving the panel open.
    panel.OnShieldClick();
    EXPECT_EQ(error(), "Already use");
    EXPECT_TRUE(open());
    // Clears the mark of use, so with the table still in state 2 the shield is offered again.
    extension->Reset();
    context.dispatcher().dispatch(TexasHoldemViewEvent::Event_Game_Info);
    EXPECT_TRUE(panel.BtnShield->interactable()) << "the next hand";
}

// The limit is inclusive: 1,000 coins open the skill's screen and close the panel, while 999 send
// nothing, show the error and leave it open.
TEST_F(PlayerPanelTest, ASkillNeedsAThousandCoins) {
    sit("me", 0);
    sit("u-3", 3);
    struct Row {
        const char* on;
        std::int64_t coins;
        const char* screen;
    };
    for (const Row& r : {Row{"me", 1000, "TexasShieldPrefab"}, Row{"me", 999, nullptr},
                         Row{"u-3", 1000, "TexasEyePrefab"}, Row{"u-3", 999, nullptr}}) {
        // Both records are compared as whole lists below, so what the row before left in them has
        // to go.
        sent.clear();
        sounds->played.clear();
        bank->item->Coin = r.coins;
        openOn(r.on);
        std::string(r.on) == "me" ? panel.OnShieldClick() : panel.OnEyeClick();
        if (r.screen != nullptr) {
            EXPECT_EQ(keys(), std::vector<std::string>{"prefab_add"}) << r.on << r.coins;
            EXPECT_EQ(last<std::string>("prefab_add"), r.screen);
            EXPECT_FALSE(open());
        } else {
            EXPECT_TRUE(sent.empty()) << r.on << r.coins;
            EXPECT_EQ(error(), "Not enough credit");
            // The order matters: the click sounds first, then the error's sound.
            EXPECT_EQ(sounds->played, (std::vector<std::string>{"click", "bao_loi"}));
            EXPECT_TRUE(open());
        }
    }
}

TEST_F(PlayerPanelTest, SendingCoversThePanelAndSends109ToThePlayerOrToAll) {
    sit("me", 0);
    sit("u-3", 3);
    sit("u-5", 5);
    // Exactly the price of the heart, to show that spending the last coin is allowed.
    bank->item->Coin = 500;
    openOn("u-3");
    row(panel.QuickGiftScroll).BtnSend->press();
    // 109 is the event key of `Op::UseGift`, the first one watched in the constructor.
    ASSERT_EQ(keys(), std::vector<std::string>{"109"}) << "a price equal to the coins sends";
    const auto one = last<UseGiftAction>("109");
    EXPECT_EQ(one.Gift->GiftID.value_or(""), "heart");
    // The catalogue's price of 500 is not sent along; the request names the gift by its id.
    EXPECT_EQ(one.Gift->Price, 0) << "only the id";
    EXPECT_EQ(one.receivers.value_or(std::vector<std::string>{}), std::vector<std::string>{"u-3"});
    // The fallback "-" tells an absent text from an empty one: it must be present and empty.
    EXPECT_EQ(one.additionalData.value_or("-"), "");
    EXPECT_TRUE(panel.Cover->activeSelf());

    sent.clear();
    // The price is multiplied by the seated players other than oneself: 500 × 2 = 1,000.
    row(panel.QuickGiftScroll).BtnSendAll->press();
    EXPECT_TRUE(sent.empty()) << "500 x 2 others is more than 500";
    EXPECT_EQ(error(), "Not enough credit");
    bank->item->Coin = 1000;
    row(panel.QuickGiftScroll).BtnSendAll->press();
    ASSERT_EQ(keys(), std::vector<std::string>{"109"});
    // A gift to all leaves the receivers out altogether and does not list the two players.
    EXPECT_FALSE(last<UseGiftAction>("109").receivers.has_value()) << "everybody";

    sent.clear();
    // The handler escapes the server's text once; the panel shows it as it comes.
    context.dispatcher().dispatch(ioc::EventKeyView("gifterror"), std::string("Refused &lt;b&gt;"));
    // A refusal takes the cover off but keeps the panel open, so another gift can be chosen.
    EXPECT_FALSE(panel.Cover->activeSelf());
    EXPECT_EQ(error(), "Refused &lt;b&gt;");
    EXPECT_TRUE(open());
}

TEST_F(PlayerPanelTest, SendToAllWithOneSeatedCostsNothingAndAnOverflowIsUnaffordable) {
    sit("me", 0);
    bank->item->Coin = 0;
    openOn("me");
    // With nobody else seated the cost is 2,000 × 0 = 0, which even an empty purse can pay, and
    // the request still goes out.
    row(panel.StayGiftScroll).BtnSendAll->press();
    EXPECT_EQ(keys(), std::vector<std::string>{"109"}) << "2,000 x 0 others";

    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    // kMax / 2 + 1 is 2^62, and twice that is 2^63, one past the largest value, so there is no
    // cost to return. kMax × 1 just fits.
    EXPECT_EQ(MobileTexasExtensionView::Cost(kMax / 2 + 1, 2), std::nullopt);
    EXPECT_EQ(MobileTexasExtensionView::Cost(kMax, 1), kMax);
    EXPECT_EQ(MobileTexasExtensionView::Cost(500, 0), 0);
    // Two others at the table make the send below multiply by 2, the same overflow as in the
    // direct check.
    sit("u-3", 3);
    sit("u-5", 5);
    // With the largest possible purse, only the overflow can be the reason for the refusal.
    bank->item->Coin = kMax;
    sent.clear();
    // Called directly because no row carries a gift of this price.
    panel.OnSendAllClick(giftItem("huge", kMax / 2 + 1));
    EXPECT_TRUE(sent.empty()) << "past the range counts as unaffordable, not negative";
    EXPECT_EQ(error(), "Not enough credit");
}

TEST_F(PlayerPanelTest, APlayerWhoLeftTheSeatClosesThePanelWithAToast) {
    sit("me", 0);
    // This key has no seat, so sending is given up before any request: only the toast goes out,
    // and the panel closes.
    openOn("gone");
    row(panel.QuickGiftScroll).BtnSend->press();
    EXPECT_EQ(keys(), std::vector<std::string>{"quick_message"});
    EXPECT_EQ(last<std::string>("quick_message"), "Player not found.");
    EXPECT_FALSE(open());
    sent.clear();
    openOn("gone");
    panel.BtnProfile->press();
    EXPECT_EQ(keys(), std::vector<std::string>{"quick_message"}) << "not in the room's list";
    sent.clear();
    protocol::UserItem listed;
    listed.UserKey = "u-3";
    // The profile goes by the room's user list, not by the seats: u-3 is never seated in this test
    // and is found all the same.
    users->Users({listed});
    openOn("u-3");
    panel.BtnProfile->press();
    EXPECT_EQ(keys(), std::vector<std::string>{"prefab_add"});
    EXPECT_EQ(last<std::string>("prefab_add"), "RoomUserInfoPrefab");
    // The chosen user is stored in the shared model as well as the screen being asked for.
    EXPECT_EQ(current->CurrentUserItem()->UserKey.value_or(""), "u-3");
    sent.clear();
    // The own profile takes another way: one is not in the list here, yet no toast comes.
    openOn("me");
    panel.BtnProfile->press();
    EXPECT_EQ(keys(), std::vector<std::string>{"show_user_info"});
}

TEST_F(PlayerPanelTest, OnlyTheOwnGiftClosesThePanelAndOnlyTheSelectedPlayersProfileCounts) {
    sit("u-3", 3);
    openOn("u-3");
    auto gift = [](const char* from) {
        common::ConvertUseGiftAction a;
        a.GiftId = "heart";
        a.SenderUserKey = from;
        return a;
    };
    // All four gift events are tried with somebody else as the sender; being about a gift is not
    // enough to close the panel.
    for (const char* name : {"giftquick", "giftstay", "giftvip", "gifteffect"}) {
        context.dispatcher().dispatch(ioc::EventKeyView(name), gift("u-5"));
        EXPECT_TRUE(open()) << name;
    }
    for (const char* name : {"giftquick", "giftstay", "giftvip", "gifteffect"}) {
        // Opened again for each name, because the event before has closed it.
        openOn("u-3");
        context.dispatcher().dispatch(ioc::EventKeyView(name), gift("me"));
        EXPECT_FALSE(open()) << name;
    }
    protocol::UserItem other;
    other.UserKey = "u-5";
    // The field is optional and has to hold a value before its slug can be set.
    other.GenderTypeItem = protocol::GenderTypeItem{};
    other.GenderTypeItem->Slug = "female";
    // An update about u-5 while u-3 is selected, so the gender must stay empty.
    context.dispatcher().dispatch(common::RoomUserListModel::ROOM_USER_UPDATE, other);
    EXPECT_EQ(extension->GenderKey(), "");
    // The same item under the selected key is accepted. The last gift closed the panel, but the
    // selection outlives that.
    other.UserKey = "u-3";
    context.dispatcher().dispatch(common::RoomUserListModel::ROOM_USER_UPDATE, other);
    EXPECT_EQ(extension->GenderKey(), "female");
}

}  // namespace
}  // namespace quorva::games::texas::testing
