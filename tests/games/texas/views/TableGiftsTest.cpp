// The table's gift layers on the table template: shop gifts (queues, badges,
// routes, the setting, "showbig", the hit's length), in-game gifts and the
// jackpot panel.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "TexasExtrasFixture.h"
#include "common/config/ConfigModel.h"
#include "common/rooms/RoomCommands.h"
#include "common/rooms/RoomEvent.h"
#include "common/rooms/RoomModels.h"
#include "economy/shop/ShopModel.h"
#include "games/texas/models/TexasProgressiveModel.h"
#include "games/texas/views/extras/MobileTexasGiftMediator.h"
#include "games/texas/views/extras/MobileTexasGiftView.h"
#include "games/texas/views/extras/MobileTexasProgressiveMediator.h"
#include "games/texas/views/extras/MobileTexasQuickGiftView.h"
#include "platform/engine/GameObject.h"
#include "tests/common/room_views/gifts/GiftScene.h"

namespace quorva::games::texas::testing {
namespace {

using GiftType = common::ConvertUseGiftAction::ConvertGiftType;

// A gift whose "throw" loops and whose "act" lasts `act` seconds.
std::string giftSkeleton(float act) {
    // `act` is written by `std::to_string`, so 2.5 becomes 2.500000, which is still a valid JSON
    // number. The "pop" event sits at 0.1 seconds, inside even the shortest `act` used here, which
    // lasts 1 second.
    return R"({"animations": {"throw": {"duration": 0.4}, "act": {"duration": )" +
           std::to_string(act) + R"(, "events": [{"time": 0.1, "name": "pop"}]}}})";
}

class Spine : public common::testing::FakeSpine {
  public:
    // Ids that have a still picture. An id not in the set yields a null sprite, which is how a
    // test gets a gift that has a skeleton but no picture from this model.
    std::set<std::string> icons;
    common::SpritePtr GetSpriteStayGift(const std::string& name) override {
        return icons.count(name) ? std::make_shared<assets::Sprite>() : nullptr;
    }
};

class Sprites : public ui::SpriteSource {
  public:
    // Hands back a picture carrying the requested name, so a test can read from the image which
    // name the view asked for.
    ui::SpritePtr sprite(std::string_view name) const override {
        return picture(std::string(name));
    }
};

// The table template with "a" at client seat 1 and "b" at client seat 4; the
// gift layers hold their models, "me" is the own user.
struct TableGiftsTest : TexasExtrasTest {
    std::shared_ptr<Spine> spine = std::make_shared<Spine>();
    std::shared_ptr<common::testing::GiftSettings> settings =
        std::make_shared<common::testing::GiftSettings>();
    std::shared_ptr<economy::ShopModel> shop = std::make_shared<economy::ShopModel>();
    std::shared_ptr<TexasProgressiveModel> jackpot = std::make_shared<TexasProgressiveModel>();
    // Members are built in the order they are declared, so the screen must stand above the two
    // layers, which are looked up inside it. The references stay valid as long as the screen's
    // objects do.
    MobileTexasMainView& screen = make<MobileTexasMainView>("MobileTexasMainPrefab");
    MobileTexasGiftView& gifts =
        *screen.gameObject().getComponentInChildren<MobileTexasGiftView>(true);
    MobileTexasQuickGiftView& quick =
        *screen.gameObject().getComponentInChildren<MobileTexasQuickGiftView>(true);

    // Plays the mediator's part: it fills the views' model fields directly instead of going
    // through the injector. The gifts "rose", "heart" and "Poison" get an `act` of 2.5 seconds,
    // and "long" gets 6 so that it runs past the four-second limit.
    TableGiftsTest() {
        for (const char* id : {"rose", "heart", "Poison"}) {
            spine->skeletons[id] = giftSkeleton(2.5F);
        }
        spine->skeletons["long"] = giftSkeleton(6);
        spine->skeletons["Poison_Effect"] = giftSkeleton(1);
        spine->icons = {"heart"};
        // The words in the description choose how a gift is shown: "showsmall" products fly, while
        // "showbig" ones leave just a picture at the table.
        shop->ADD(product("p_rose", "itemsmall showsmall"));
        shop->ADD(product("p_long", "showsmall"));
        shop->ADD(product("p_big", "itembig showbig"));
        sit("a", 1);
        sit("b", 4);
        gifts.managerPlayerModel = std::shared_ptr<IManagerPlayerModel>(players);
        gifts.soundModel = std::shared_ptr<common::ISoundModel>(sounds);
        gifts.spineModel = std::shared_ptr<common::ISpineModel>(spine);
        gifts.settingModel = std::shared_ptr<common::ISettingModel>(settings);
        gifts.shopModel = std::shared_ptr<common::IShopModel>(shop);
        // A shop gift whose sender has this key goes to the priority queue instead of the normal
        // one.
        gifts.myUserKey = std::string("me");
        common::ImageConfigItem images;
        images.BaseUrl = std::string("http://img");
        gifts.ImageConfig = images;
        // Comes after the models, the user key and the image settings, so that the view starts
        // with all of them in place.
        gifts.Init();
        quick.ManagerPlayerModel = std::shared_ptr<IManagerPlayerModel>(players);
        quick.RoomSoundModel = std::shared_ptr<common::ISoundModel>(sounds);
        quick.SpineModel = std::shared_ptr<common::ISpineModel>(spine);
        quick.settingModel = std::shared_ptr<common::ISettingModel>(settings);
        quick.sprites = std::shared_ptr<const ui::SpriteSource>(std::make_shared<Sprites>());
        // This head start means that a later run of 0.5 ends at 0.55 and one more at 1.05, clear
        // of the half-second marks at which the queue is checked.
        run(0.05);
    }
    static protocol::ProductItem product(std::string key, std::string description) {
        protocol::ProductItem p;
        p.Key = std::move(key);
        p.Description = std::move(description);
        return p;
    }
    static protocol::PlayGiftItem shopGift(std::string from, std::string to,
                                           std::string product = "p_rose",
                                           std::string gift = "rose") {
        protocol::PlayGiftItem g;
        g.ProductKey = std::move(product);
        g.GiftId = std::move(gift);
        // Both names are taken before the ids are moved: once `from` or `to` has been moved into
        // its id, its content can no longer be relied on. The bold tags make the sender's name a
        // probe for how markup in names is shown.
        g.SenderName = "<b>" + from + "</b>";
        g.SenderId = std::move(from);
        g.RecipientName = to;
        g.RecipientId = std::move(to);
        return g;
    }
    static common::ConvertUseGiftAction inGame(std::string gift, GiftType type, std::string from,
                                               std::vector<std::string> to) {
        common::ConvertUseGiftAction a;
        a.GiftId = std::move(gift);
        a.GiftType = type;
        a.SenderUserKey = std::move(from);
        // Receivers sit behind a shared pointer, so there are two kinds of nothing: an empty list,
        // as built here from `{}`, and a null pointer, which a test makes with `reset()`.
        a.Receivers = std::make_shared<common::ConvertUseGiftAction::UserKeys>(std::move(to));
        return a;
    }
    // Counts the active direct children of the node that holds figures in use. A finished figure
    // moves to the pool node or is switched off, so it drops out of the count either way.
    static int flying(const engine::Ref<engine::GameObject>& use) {
        int n = 0;
        for (std::size_t i = 0; i < use->childCount(); ++i) {
            n += use->child(i)->activeSelf() ? 1 : 0;
        }
        return n;
    }
    static int shown(const std::vector<engine::Ref<common::SubPlayerVO>>& badges) {
        int n = 0;
        for (const auto& b : badges) {
            n += b->gameObject().activeSelf() ? 1 : 0;
        }
        return n;
    }
    int badges() const {
        return shown(gifts.ListPlayerOutTable_Left) + shown(gifts.ListPlayerOutTable_Right);
    }
    // `at` throws for a seat outside the list, so a wrong seat number in a test ends in an
    // exception instead of a stray read.
    common::GiftEffectVO& overlay(int seat) const { return *gifts.ListPositionOnTable.at(seat); }
    bool stays(int seat) const { return overlay(seat).StayGiftObj->activeSelf(); }
};

TEST_F(TableGiftsTest, TheOverlaysAreTheSeatsOwnInSeatOrder) {
    ASSERT_EQ(gifts.ListPositionOnTable.size(), 9u);
    ASSERT_EQ(quick.ListPosition.size(), 9u);
    // Compares pointers, not contents: both gift layers must draw on the very overlay object that
    // belongs to the seat. Index s is therefore the client seat in all three lists, and a list in
    // another order would send gifts to the wrong player.
    for (std::size_t s = 0; s < 9; ++s) {
        EXPECT_EQ(gifts.ListPositionOnTable[s].get(), screen.ListPlayerObj[s]->GiftEffecObj.get());
        EXPECT_EQ(quick.ListPosition[s].get(), screen.ListPlayerObj[s]->GiftEffecObj.get());
    }
}

TEST_F(TableGiftsTest, TenOthersWaitTheEleventhIsDroppedAndOwnGiftsGoFirst) {
    // None of these senders or recipients has a seat, so all the gifts have to queue. Ten fit, s0
    // to s9, and s10 is refused while those already waiting keep their places.
    for (int i = 0; i < 11; ++i) {
        gifts.AddGift(shopGift("s" + std::to_string(i), "t" + std::to_string(i)));
    }
    EXPECT_EQ(gifts.normalList().size(), 10u);
    EXPECT_EQ(gifts.normalList().back().SenderId.value_or(""), "s9") << "the eleventh dropped";
    gifts.AddGift(shopGift("me", "t"));
    gifts.AddGift(shopGift("me", "u"));
    EXPECT_EQ(gifts.prioritizeList().size(), 2u) << "own gifts are never dropped";
    // A check comes every half second and takes one gift. With two own gifts waiting, the first
    // two checks serve those, and the ten others do not move until the priority queue is empty.
    run(0.5);
    EXPECT_EQ(gifts.prioritizeList().size(), 1u);
    EXPECT_EQ(gifts.normalList().size(), 10u) << "one gift per check, the own first";
    run(0.5);
    EXPECT_TRUE(gifts.prioritizeList().empty());
    EXPECT_EQ(gifts.normalList().size(), 10u);
}

TEST_F(TableGiftsTest, SeatToSeatGiftsPlayAtOnceAndASenderWhoSitsDownLeavesTheQueue) {
    // "spec" has no seat, so this gift waits in the queue. The two after it have both ends seated
    // and need no badge, which lets them start inside `AddGift` without touching the queue.
    gifts.AddGift(shopGift("spec", "t"));
    gifts.AddGift(shopGift("a", "b"));
    gifts.AddGift(shopGift("b", "a"));
    EXPECT_EQ(flying(gifts.QuickGiftUse), 2) << "both seated: at once, the queue waits";
    EXPECT_TRUE(stays(4));
    EXPECT_EQ(badges(), 0);

    // "late" is still standing here, so the gift is queued behind the one from "spec" although its
    // recipient has a seat.
    gifts.AddGift(shopGift("late", "b"));
    ASSERT_EQ(gifts.normalList().size(), 2u);
    // Every right badge busy: the spectator's gift to a spectator waits and
    // holds up the one behind it.
    for (auto& b : gifts.ListPlayerOutTable_Right) {
        b->gameObject().setActive(true);
    }
    sit("late", 6);
    // Long enough for two checks. The first gift finds no free badge and stays at the front; the
    // second could fly by now, but the queue keeps its order and does not skip ahead.
    run(1.1);
    EXPECT_EQ(gifts.normalList().size(), 2u) << "blocked behind the first";
    for (auto& b : gifts.ListPlayerOutTable_Right) {
        b->gameObject().setActive(false);
    }
    // With the badges free, this check takes the gift from "spec" and the next one the gift from
    // "late", which now starts from seat 6 because the sender's place is looked up when the gift
    // is played, not when it was queued.
    run(0.5);
    EXPECT_EQ(gifts.normalList().size(), 1u);
    run(0.5);
    EXPECT_TRUE(gifts.normalList().empty());
    EXPECT_TRUE(stays(4));
    EXPECT_GE(flying(gifts.QuickGiftUse), 1);
}

TEST_F(TableGiftsTest, TheSettingOffShowsThePictureAndNothingFlies) {
    settings->miniGift = false;
    // Covers both ways in: the first gift is seat to seat and handled at once, the second has to
    // pass through the queue. Both end in a picture on the recipient's overlay, seat 4 and seat 1,
    // with no figure and no badge taken.
    gifts.AddGift(shopGift("a", "b"));
    gifts.AddGift(shopGift("spec", "a"));
    run(0.55);
    EXPECT_TRUE(gifts.normalList().empty()) << "the gift left its queue all the same";
    EXPECT_EQ(flying(gifts.QuickGiftUse), 0);
    EXPECT_EQ(badges(), 0);
    EXPECT_TRUE(stays(4));
    EXPECT_TRUE(stays(1));
}

TEST_F(TableGiftsTest, ShowBigOnlyLeavesTheSeatedRecipientsPicture) {
    gifts.AddGift(shopGift("a", "spec", "p_big"));
    // Even with a sender in no seat, a "showbig" gift never enters the queue. The gift before it
    // has a recipient without a seat, so it leaves no trace at all, while this one leaves its
    // picture at seat 4.
    gifts.AddGift(shopGift("spec", "b", "p_big"));
    EXPECT_TRUE(gifts.normalList().empty());
    run(1);
    EXPECT_EQ(flying(gifts.QuickGiftUse), 0);
    EXPECT_EQ(badges(), 0);
    EXPECT_TRUE(stays(4));
}

// A table of its own for a row of a table of cases.
struct FreshTable : TableGiftsTest {
    // gtest declares `TestBody` as pure virtual, so this empty override is what allows the fixture
    // to be created as a local variable. Such an object gets its setup from the constructors
    // alone.
    void TestBody() override {}
};

TEST_F(TableGiftsTest, TheHitHoldsTheShorterOfActAndFourSeconds) {
    struct Row {
        const char* product;
        const char* gift;
        double hold;
    };
    // The figure flies for one second and then holds for min(act, 4). For "rose" that is 1 + 2.5 =
    // 3.5, so it is still there at 3.4 and gone at 3.6. The 6 seconds of "long" are cut to 4,
    // giving 5, checked at 4.9 and 5.1.
    for (const Row& row : {Row{"p_rose", "rose", 2.5}, Row{"p_long", "long", 4}}) {
        FreshTable t;
        t.gifts.AddGift(shopGift("a", "b", row.product, row.gift));
        t.run(1 + row.hold - 0.1);
        EXPECT_EQ(flying(t.gifts.QuickGiftUse), 1) << row.gift;
        t.run(0.2);
        EXPECT_EQ(flying(t.gifts.QuickGiftUse), 0) << row.gift;
        // The figure must come to rest under the pool node, ready for the next gift. A new table
        // per row keeps this count at one.
        EXPECT_EQ(t.gifts.QuickGiftPool->childCount(), 1u) << "pooled, not destroyed";
    }
}

TEST_F(TableGiftsTest, BadGiftsAreIgnoredAndAGiftWithoutSkeletonFreesItsBadge) {
    auto noGift = shopGift("a", "b");
    noGift.GiftId.reset();
    // Three ways to be refused: no gift id, an empty sender, and a product the shop does not know.
    // They are dropped before anything is drawn, so even the seated recipient gets no picture.
    for (const auto& g : {noGift, shopGift("", "b"), shopGift("spec", "b", "no_such")}) {
        gifts.AddGift(g);
    }
    EXPECT_TRUE(gifts.normalList().empty());
    EXPECT_FALSE(stays(4));
    // The product is known here and only the skeleton is missing, so the gift is accepted, queued
    // and given a badge. With no animation there is no end of flight to release that badge, so the
    // failing path has to free it itself.
    gifts.AddGift(shopGift("spec", "b", "p_rose", "unpacked"));
    run(0.6);
    EXPECT_TRUE(gifts.normalList().empty());
    EXPECT_TRUE(stays(4)) << "the picture still shows";
    EXPECT_EQ(badges(), 0) << "its badge is free again";
    EXPECT_EQ(flying(gifts.QuickGiftUse), 0);
}

TEST_F(TableGiftsTest, AQuickGiftFliesToEachSeatedReceiverAndBlursThem) {
    // Being outside the hand does not matter for receiving: "c" holds a seat, and that is enough.
    // "standing" has none and is skipped without stopping the delivery to "c" after it.
    sit("c", 7, /*onGame=*/false);
    quick.ShowGift(inGame("rose", GiftType::Quick, "a", {"b", "standing", "c"}));
    EXPECT_EQ(flying(quick.QuickGiftUse), 2) << "the standing receiver is skipped";
    // The figures land after one second, so 1.05 is just past the hit, when the blur must be on
    // for both receivers.
    run(1.05);
    EXPECT_TRUE(overlay(4).BlurImage->gameObject().activeSelf());
    EXPECT_TRUE(overlay(7).BlurImage->gameObject().activeSelf());
    run(4);
    EXPECT_EQ(flying(quick.QuickGiftUse), 0);
    EXPECT_FALSE(stays(4)) << "a quick gift leaves no icon";
    // Differs from shop gifts, where a spectator's gift starts from a badge. In-game gifts have no
    // such starting point, so a sender without a seat cancels the whole gift, even for seated
    // receivers.
    quick.ShowGift(inGame("rose", GiftType::Quick, "spec", {"a", "b"}));
    EXPECT_EQ(flying(quick.QuickGiftUse), 0) << "a sender in no seat shows nothing";
    for (const auto& bad :
         {inGame("", GiftType::Quick, "a", {"b"}), inGame("rose", GiftType::Quick, "", {"b"})}) {
        quick.ShowGift(bad);
    }
    auto none = inGame("rose", GiftType::Quick, "a", {});
    // Turns the empty list into a null pointer, so the view has to test the pointer before it
    // walks the receivers.
    none.Receivers.reset();
    quick.ShowGift(none);
    EXPECT_EQ(flying(quick.QuickGiftUse), 0) << "no gift id, sender or receivers: ignored";
}

// A figure landing on a seat keeps the template's small scale, as the panel's
// figures do, so it does not cover the seat's credit label; a pooled figure too.
TEST_F(TableGiftsTest, FiguresFlyAtTheTemplatesScale) {
    const float panelScale = 0.3F;
    ASSERT_LE(quick.QuickGiftItem->gameObject().localScale().x, panelScale);
    ASSERT_LE(gifts.QuickGiftItem->gameObject().localScale().x, panelScale);
    // The first round builds new figures and the second takes them from the pool, where a scale
    // changed during the first use would show up.
    for (int round = 0; round < 2; ++round) {
        quick.ShowGift(inGame("heart", GiftType::Stay, "a", {"b"}));
        gifts.AddGift(shopGift("a", "b"));
        // Half a second is mid-flight, before the landing at one second, so both layers still have
        // their one figure in use.
        run(0.5);
        for (const auto* use : {&quick.QuickGiftUse, &gifts.QuickGiftUse}) {
            ASSERT_EQ(flying(*use), 1) << "round " << round;
            const auto* figure = (*use)->child(0);
            EXPECT_LE(figure->localScale().x, panelScale) << "round " << round;
            EXPECT_LE(figure->localScale().y, panelScale) << "round " << round;
        }
        // Outlasts both layers: the shop gift is done after 3.5 seconds and the in-game one after
        // 5, so both figures are back in their pools before the next round.
        run(6);
    }
}

TEST_F(TableGiftsTest, StayIconsPoisonAndTheSettingOff) {
    quick.ShowGift(inGame("Poison", GiftType::Quick, "a", {"b"}));
    // One second of flight plus four of hit, with 0.05 to spare. The figure is back in the pool by
    // then, but the poison effect is drawn by the seat's own overlay and so outlives it.
    run(1.05 + 4);
    EXPECT_EQ(flying(quick.QuickGiftUse), 0);
    EXPECT_TRUE(overlay(4).SkelGraphic->gameObject().activeSelf()) << "poison stays after the pool";

    quick.ShowGift(inGame("heart", GiftType::Stay, "a", {"b"}));
    // The in-game layer waits the full four seconds after landing, although the `act` of "heart"
    // lasts 2.5. The icon is therefore due at 5 seconds: still missing at 4.9, present at 5.1.
    run(4.9);
    EXPECT_FALSE(stays(4)) << "the icon follows the hit";
    run(0.2);
    ASSERT_TRUE(stays(4));
    // The picture's name is the gift id followed by "_Icon".
    EXPECT_EQ(spriteName(overlay(4).StayGiftImage.get()), "heart_Icon");

    settings->miniGift = false;
    // Sent the other way, to seat 1, because seat 4 already shows its icon and could not prove
    // anything. With no flight to wait for, the icon appears inside the call.
    quick.ShowGift(inGame("heart", GiftType::Stay, "b", {"a"}));
    EXPECT_TRUE(stays(1)) << "at once with the setting off";
    EXPECT_EQ(flying(quick.QuickGiftUse), 0);
}

// The room base's "play_gift" command and gift model before the mediated
// gift layer: a spectator's shop gift flies from a badge to the seat.
struct RoomShopGiftTest : TexasExtrasTest {
    std::shared_ptr<common::testing::FakeSpine> spine =
        std::make_shared<common::testing::FakeSpine>();
    std::shared_ptr<common::testing::GiftSettings> settings =
        std::make_shared<common::testing::GiftSettings>();
    std::shared_ptr<economy::ShopModel> shop = std::make_shared<economy::ShopModel>();
    std::shared_ptr<common::ConfigModel> config = std::make_shared<common::ConfigModel>();
    MobileTexasMainView& screen = make<MobileTexasMainView>("MobileTexasMainPrefab");
    MobileTexasGiftView& gifts =
        *screen.gameObject().getComponentInChildren<MobileTexasGiftView>(true);

    // No field of the view is set by hand here. Everything goes into the injector, and `mediate`
    // comes after the bindings because the mediator takes its models from them.
    RoomShopGiftTest() {
        spine->skeletons["rose"] = giftSkeleton(2.5F);
        shop->ADD(TableGiftsTest::product("p_rose", "itemsmall showsmall"));
        auto images = std::make_shared<common::ImageConfigItem>();
        images->BaseUrl = std::string("http://img");
        config->ImageConfig(images);
        auto& in = context.injector();
        in.bindValue<common::ISpineModel>(spine);
        in.bindValue<common::ISettingModel>(settings);
        in.bindValue<common::IShopModel>(shop);
        in.bindValue<common::IConfigModel>(config);
        auto stored = std::make_shared<common::RoomGiftModel>();
        // An aliasing pointer with an empty owner: it points at the context's dispatcher without
        // owning it, so releasing it deletes nothing. In return the context must outlive the
        // model.
        stored->Dispatcher = std::shared_ptr<ioc::EventDispatcher>(
            std::shared_ptr<ioc::EventDispatcher>{}, &context.dispatcher());
        in.bindValue<common::IRoomGiftModel>(stored);
        context.commandBinder().bind<common::RoomPlayGiftCommand>(common::RoomEvent::PLAY_GIFT);
        context.mediationBinder().bind<MobileTexasGiftView, MobileTexasGiftMediator>();
        EXPECT_TRUE(context.mediationBinder().mediate(gifts));
        sit("b", 4);
    }
};

TEST_F(RoomShopGiftTest, APlayGiftOnTheRoomFliesFromABadgeToTheSeat) {
    // The event travels the whole way: the bound command takes the gift, the gift model passes it
    // on, and the mediator hands it to the view, where it waits because "spec" has no seat.
    context.dispatcher().dispatch(common::RoomEvent::PLAY_GIFT,
                                  TableGiftsTest::shopGift("spec", "b"));
    EXPECT_EQ(gifts.normalList().size(), 1u) << "the sender has no seat: it waits";
    run(0.55);
    EXPECT_TRUE(gifts.normalList().empty());
    EXPECT_TRUE(gifts.ListPositionOnTable.at(4)->StayGiftObj->activeSelf());
    EXPECT_EQ(TableGiftsTest::shown(gifts.ListPlayerOutTable_Left), 1);
    const ui::Text& name = *gifts.ListPlayerOutTable_Left.at(0)->TxtUserName;
    // This label interprets markup, so the angle brackets of the name have to be escaped;
    // otherwise "spec" would appear in bold and its tags would vanish. Switching rich text off, as
    // the seat names do, is the other way to the same result.
    EXPECT_TRUE(name.richText());
    EXPECT_EQ(name.text(), "&lt;b&gt;spec&lt;/b&gt;") << "the sender's name shows as it is spelt";
    EXPECT_EQ(TableGiftsTest::flying(gifts.QuickGiftUse), 1);
    // One second of flight plus the 2.5 seconds of "rose". The badge stays taken for that whole
    // time and is released together with the figure.
    run(1 + 2.5);
    EXPECT_EQ(TableGiftsTest::shown(gifts.ListPlayerOutTable_Left), 0) << "the badge is freed";
    EXPECT_EQ(TableGiftsTest::flying(gifts.QuickGiftUse), 0);
}

struct JackpotTest : TexasExtrasTest {
    std::shared_ptr<TexasProgressiveModel> jackpot = std::make_shared<TexasProgressiveModel>();
    MobileTexasMainView& screen = make<MobileTexasMainView>("MobileTexasMainPrefab");
    MobileTexasProgressiveView& view =
        *screen.gameObject().getComponentInChildren<MobileTexasProgressiveView>(true);

    // The item is stored before the view is mediated, so the winner's name has to come from the
    // model's present content and not from an update event. The dispatcher pointer again does not
    // own its target.
    JackpotTest() {
        jackpot->Dispatcher = std::shared_ptr<ioc::EventDispatcher>(
            std::shared_ptr<ioc::EventDispatcher>{}, &context.dispatcher());
        context.injector().bindValue<ITexasProgressiveModel>(jackpot);
        protocol::texas::TexasProgressiveItem item;
        item.Prize = 1000;
        item.LastWinName = "Lan";
        jackpot->Item(item);
        context.mediationBinder()
            .bind<MobileTexasProgressiveView, MobileTexasProgressiveMediator>();
        EXPECT_TRUE(context.mediationBinder().mediate(view));
    }
    // Goes through `UpdateProgressiveItem`, the path of a change during play, whereas the
    // constructor sets the first item with `Item`.
    void update(std::int64_t prize, const char* name) {
        protocol::texas::TexasProgressiveItem item;
        item.Prize = prize;
        item.LastWinName = name;
        jackpot->UpdateProgressiveItem(item);
    }
    std::string prize() const { return view.PrizeText->txt->text(); }
};

TEST_F(JackpotTest, AnUpdateWhileClosedChangesTheNameAndOpeningCountsFromTheLastShown) {
    EXPECT_FALSE(view.PanelProgressive->activeSelf());
    EXPECT_FALSE(view.BtnBG->gameObject().activeSelf());
    // The name is filled in although the panel is closed; the amount waits for the panel to open.
    EXPECT_EQ(view.TxtLastWinners->text(), "Lan");
    view.BtnOpen->press();
    EXPECT_TRUE(view.PanelProgressive->activeSelf());
    EXPECT_TRUE(view.BtnBG->gameObject().activeSelf());
    run(1.2);
    EXPECT_EQ(prize(), "1,000");
    view.BtnBG->press();
    EXPECT_FALSE(view.PanelProgressive->activeSelf());

    update(5000, "Theo");
    EXPECT_EQ(view.TxtLastWinners->text(), "Theo");
    // As long as the first count took to finish, so a count running behind the closed panel would
    // have reached 5,000 by now.
    run(1.2);
    EXPECT_EQ(prize(), "1,000") << "no count while closed";
    view.BtnOpen->press();
    run(0.3);
    // Taken 0.3 seconds into the count, the text must differ from both ends: 1,000 would mean it
    // has not started, and 5,000 that the amount jumped. At 1.3 seconds the count is complete.
    const std::string mid = prize();
    EXPECT_NE(mid, "1,000");
    EXPECT_NE(mid, "5,000") << "counting from the last shown amount";
    run(1.0);
    EXPECT_EQ(prize(), "5,000");
}

}  // namespace
}  // namespace quorva::games::texas::testing
