/*
 * Plays gift animations at a four-seat table and checks what is visible at given moments. One
 * fixture builds a scene with two gift layers that share the same seats and overlays, so a picture
 * left by either layer is read from the same object. Tests hand a gift to a layer, advance a
 * manual clock in fixed steps, then count active figures, badges and pictures. The clock moves
 * only through the fixture's run helper, so every expected time is a sum of such runs. The fixture
 * wires the layers before attaching them and ends its set-up with one frame, after which a test
 * may begin.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/room_views/gifts/GiftEffectVO.h"
#include "common/view_objects/SubPlayerVO.h"
#include "economy/shop/ShopModel.h"
#include "games/tienlen/views/panels/MobileTienLenGiftView.h"
#include "games/tienlen/views/panels/MobileTienLenQuickGiftView.h"
#include "platform/ui/RectTransform.h"
#include "protocol/tienlen/TienLenCodes.h"
#include "tests/common/room_views/gifts/GiftScene.h"
#include "tests/games/tienlen/views/TableFixture.h"

namespace quorva::games::tienlen {
namespace {

// Length of one simulated frame in seconds. The times used in the tests are whole multiples of it,
// for example 0.55 s is 11 frames.
constexpr double kStep = 0.05;
using GiftType = common::ConvertUseGiftAction::ConvertGiftType;

// A gift whose "throw" loops and whose "act" lasts `act` seconds.
std::string giftSkeleton(float act) {
    // std::to_string writes a plain decimal such as "2.000000", which is a valid JSON number. The
    // "pop" event sits 0.1 s into "act", so a flight that reaches its hit yields one sound the
    // tests can count.
    return R"({"animations": {"throw": {"duration": 0.4}, "act": {"duration": )" +
           std::to_string(act) + R"(, "events": [{"time": 0.1, "name": "pop"}]}}})";
}

// Skeletons by id and the staying icons the packs hold.
class Spine : public common::testing::FakeSpine {
  public:
    std::set<std::string> icons;
    // A name missing from the set gives null, which is how a test sets up a gift that has no
    // staying picture.
    common::SpritePtr GetSpriteStayGift(const std::string& name) override {
        return icons.count(name) ? std::make_shared<assets::Sprite>() : nullptr;
    }
};

class Sprites : public ui::SpriteSource {
  public:
    // Every lookup succeeds and returns a fresh sprite that carries the requested name. A test can
    // therefore read back from an image which name the view asked for, such as "heart_Icon".
    ui::SpritePtr sprite(std::string_view name) const override {
        auto s = std::make_shared<ui::Sprite>();
        s->name = std::string(name);
        return s;
    }
};

// Four seats with their overlays at distinct places, two badges a side, and
// both gift layers with their pools; seats 0 and 1 hold "a" and "b".
struct Gifts {
    // Declaration order matters: the scene is built on the clock and the root object is built in
    // the scene, so neither may move above what it uses. The raw pointers further down refer to
    // components the scene owns and stay usable only while it lives.
    engine::ManualClock clock;
    engine::Scene scene{clock};
    engine::GameObject& root = scene.createObject("Table");
    std::shared_ptr<Spine> spine = std::make_shared<Spine>();
    std::shared_ptr<common::testing::SubSounds> sounds =
        std::make_shared<common::testing::SubSounds>();
    std::shared_ptr<common::testing::GiftSettings> settings =
        std::make_shared<common::testing::GiftSettings>();
    std::shared_ptr<economy::ShopModel> shop = std::make_shared<economy::ShopModel>();
    // Seats and overlays run in parallel: the same index in both means the same seat.
    std::vector<TienLenSlotMobileView*> seats;
    std::vector<common::GiftEffectVO*> overlays;
    std::vector<common::SubPlayerVO*> left, right;
    MobileTienLenGiftView* shopGifts = nullptr;
    MobileTienLenQuickGiftView* quick = nullptr;

    common::GiftEffectVO& overlay(engine::GameObject& seat, int s) {
        auto& o = scene.createObject("GiftVO", &seat);
        // Overlays stand 100 apart on x, so a flight from seat 0 to seat 1 runs from x = 0 to x =
        // 100 and its progress can be read from the position alone.
        o.setPosition({100.0F * static_cast<float>(s), 50, 0});
        auto& vo = o.addComponent<common::GiftEffectVO>();
        auto part = [&](const char* name) -> engine::GameObject& {
            auto& p = scene.createObject(name, &o);
            // Parts start hidden, so one found active later was switched on by a view.
            p.setActive(false);
            return p;
        };
        vo.BlurImage = part("Blur").addComponent<ui::Image>();
        vo.SkelGraphic = part("Effect").addComponent<anim::SkeletonGraphic>();
        // The object has to be assigned before the next statement, which adds the image through
        // it.
        vo.StayGiftObj = part("Stay");
        vo.StayGiftImage = vo.StayGiftObj->addComponent<ui::Image>();
        return vo;
    }
    common::SubPlayerVO& badge(const std::string& name, float x, float y) {
        auto& b = scene.createObject(name, &root);
        // Badges stand at x = -300 and x = 900, well outside the 0 to 300 span of the seats, so a
        // flight from a badge never starts at a seat's place.
        b.setPosition({x, y, 0});
        auto& vo = b.addComponent<common::SubPlayerVO>();
        vo.ImgAvatar = scene.createObject("Avatar", &b).addComponent<ui::Image>();
        vo.TxtUserName = scene.createObject("Name", &b).addComponent<ui::Text>();
        return vo;
    }
    // Works for both layers because they name these members alike. Each gets holders of its own,
    // so counting the children of one "Use" holder never includes the other layer's flights.
    template <class V>
    void pools(V& v, const std::string& name) {
        v.QuickGiftPool = &scene.createObject(name + "Pool", &root);
        v.QuickGiftUse = &scene.createObject(name + "Use", &root);
        auto& figure = scene.createObject(name + "Item", &root);
        v.QuickGiftItem = &figure.addComponent<anim::SkeletonGraphic>();
        // The template figure hangs under the root and not under a holder, and is hidden, so it
        // never counts as a flight itself.
        figure.setActive(false);
    }

    Gifts() {
        clock.setFixedDeltaTime(static_cast<float>(kStep));
        root.addComponent<ui::RectTransform>().setSizeDelta({1280, 720});
        for (int s = 0; s < 4; ++s) {
            auto& seat = testing::makeSeat(scene, root, s);
            seats.push_back(&seat);
            overlays.push_back(&overlay(seat.gameObject(), s));
        }
        for (int i = 0; i < 2; ++i) {
            left.push_back(&badge("L" + std::to_string(i), -300, 40.0F * static_cast<float>(i)));
            right.push_back(&badge("R" + std::to_string(i), 900, 40.0F * static_cast<float>(i)));
        }
        auto& layer = scene.createObject("GiftLayer", &root);
        // The view is filled in while still held by the unique_ptr and handed to the scene further
        // down. Moving the pointer does not move the view, so the raw pointer taken here stays
        // valid.
        auto giftView = std::make_unique<MobileTienLenGiftView>();
        shopGifts = giftView.get();
        pools(*shopGifts, "Shop");
        auto& quickLayer = scene.createObject("QuickLayer", &root);
        auto quickView = std::make_unique<MobileTienLenQuickGiftView>();
        quick = quickView.get();
        pools(*quick, "Quick");
        for (std::size_t s = 0; s < 4; ++s) {
            shopGifts->ListPlayers.emplace_back(seats[s]);
            shopGifts->ListGiftVO.emplace_back(overlays[s]);
            quick->ListPlayers.emplace_back(seats[s]);
            quick->ListGiftVO.emplace_back(overlays[s]);
        }
        for (std::size_t i = 0; i < 2; ++i) {
            shopGifts->ListPlayerOutTable_Left.emplace_back(left[i]);
            shopGifts->ListPlayerOutTable_Right.emplace_back(right[i]);
        }
        shopGifts->settingModel = std::shared_ptr<common::ISettingModel>(settings);
        shopGifts->soundModel = std::shared_ptr<common::ISoundModel>(sounds);
        shopGifts->spineModel = std::shared_ptr<common::ISpineModel>(spine);
        shopGifts->shopModel = std::shared_ptr<common::IShopModel>(shop);
        // Nobody sits under this key at first, so a gift sent by "me" has to wait like a
        // spectator's, but in the list for own gifts.
        shopGifts->myUserKey = std::string("me");
        common::ImageConfigItem images;
        images.BaseUrl = std::string("http://img");
        shopGifts->ImageConfigItem = images;
        quick->SpineModel = std::shared_ptr<common::ISpineModel>(spine);
        quick->RoomSoundModel = std::shared_ptr<common::ISoundModel>(sounds);
        quick->sprites = std::shared_ptr<const ui::SpriteSource>(std::make_shared<Sprites>());
        layer.addComponent(std::move(giftView));
        quickLayer.addComponent(std::move(quickView));
        // Skeletons, icons, products and seat keys are filled in after this call, so the tests
        // depend on the view looking them up when a gift is handled and not keeping what it saw
        // here.
        shopGifts->Init();
        for (const char* id : {"rose", "heart", "Poison"}) {
            spine->skeletons[id] = giftSkeleton(2);
        }
        // An "act" of 6 s is longer than the four-second limit on a hit, while the 2 s of the
        // other gifts stays under it.
        spine->skeletons["long"] = giftSkeleton(6);
        spine->skeletons["Poison_Effect"] = giftSkeleton(1);
        spine->icons = {"heart"};
        // The words in the description decide how a product is shown: those with "showsmall" fly,
        // while "showbig" only leaves a picture.
        shop->ADD(product("p_rose", "itemsmall showsmall"));
        shop->ADD(product("p_long", "showsmall"));
        shop->ADD(product("p_big", "itembig showbig"));
        seats[0]->PlayerKey("a");
        seats[1]->PlayerKey("b");
        // One frame passes before the test's first action, so the times in the tests count from a
        // scene that has already run once.
        run(kStep);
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
        // The tags let tests see whether a name is escaped before display. Both names are built
        // before the matching key is moved away, since the moved-from string could no longer be
        // relied on.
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
        // The list sits behind a shared pointer, so a test can tell an empty list from one that is
        // absent altogether.
        a.Receivers = std::make_shared<common::ConvertUseGiftAction::UserKeys>(std::move(to));
        return a;
    }
    void run(double seconds) {
        // Adding a half before the cut to int rounds to the nearest frame. Without it a quotient
        // such as 10.9999 for 0.55 / 0.05 would lose a frame.
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5); ++i) {
            engine::runFrames(scene, clock, kStep);
        }
    }
    // Figures shown under a layer's use holder.
    static int flying(engine::GameObject* use) {
        int n = 0;
        for (std::size_t i = 0; i < use->childCount(); ++i) {
            n += use->child(i)->activeSelf() ? 1 : 0;
        }
        return n;
    }
    static int shown(const std::vector<common::SubPlayerVO*>& badges) {
        int n = 0;
        for (auto* b : badges) {
            n += b->gameObject().activeSelf() ? 1 : 0;
        }
        return n;
    }
    bool stays(int seat) const {
        return overlays[static_cast<std::size_t>(seat)]->StayGiftObj->activeSelf();
    }
};

// The table is a separate base so that a test can also build further ones as plain locals, each
// with its own clock and scene.
struct GiftTable : ::testing::Test, Gifts {};

TEST_F(GiftTable, SeatToSeatGiftsFlyAtOnceWithThePictureFromTheStart) {
    // The flight takes 1 s and the hit another 2 s. The checks fall at 0.5 s (in the air), 1.1 s
    // (arrived at x = 100) and 3.2 s (finished and returned to the pool).
    for (int i = 0; i < 3; ++i) {
        shopGifts->AddGift(shopGift("a", "b"));
    }
    EXPECT_EQ(flying(shopGifts->QuickGiftUse.get()), 3) << "three at once, no queue";
    EXPECT_TRUE(shopGifts->normalList().empty());
    EXPECT_TRUE(stays(1)) << "the picture shows while the gift is in the air";
    EXPECT_FALSE(stays(0));
    EXPECT_EQ(shown(left) + shown(right), 0);
    run(0.5);
    const auto mid = shopGifts->QuickGiftUse->child(0)->position();
    EXPECT_GT(mid.x, 0.0F);
    EXPECT_LT(mid.x, 100.0F) << "on its way from seat 0 to seat 1";
    run(0.6);
    EXPECT_FLOAT_EQ(shopGifts->QuickGiftUse->child(0)->position().x, 100.0F);
    run(2.1);
    EXPECT_EQ(flying(shopGifts->QuickGiftUse.get()), 0);
    EXPECT_EQ(shopGifts->QuickGiftPool->childCount(), 3u) << "all back in the pool";
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"pop", "pop", "pop"}));
}

TEST_F(GiftTable, ASpectatorsGiftFliesFromTheLeftBadgeWhichHidesAfterTheHit) {
    shopGifts->AddGift(shopGift("spec", "b"));
    EXPECT_EQ(shopGifts->normalList().size(), 1u);
    // The sender has no seat, so the gift waits in the queue until the next half-second check,
    // which falls inside this run.
    run(0.55);
    EXPECT_TRUE(shopGifts->normalList().empty());
    ASSERT_TRUE(left[0]->gameObject().activeSelf());
    EXPECT_EQ(left[0]->TxtUserName->text(), "&lt;b&gt;spec&lt;/b&gt;") << "names as plain text";
    EXPECT_FALSE(right[0]->gameObject().activeSelf());
    EXPECT_TRUE(stays(1));
    // Flight plus hit take 3 s from a start within the first 0.55 s, so both are over by now. The
    // badge is released but the picture belongs to the recipient's seat and remains.
    run(1.0 + 2.0);
    EXPECT_FALSE(left[0]->gameObject().activeSelf());
    EXPECT_TRUE(stays(1));
}

TEST_F(GiftTable, TwelveSpectatorGiftsQueueTenAndFlyTwoAtATimeOnePerCheck) {
    for (int i = 0; i < 12; ++i) {
        shopGifts->AddGift(shopGift("s" + std::to_string(i), "t" + std::to_string(i)));
    }
    EXPECT_EQ(shopGifts->normalList().size(), 10u) << "two dropped";
    int most = 0;
    std::vector<std::size_t> waiting;
    // Checks one and two each start a gift, taking the queue from 10 to 9 to 8. The third finds
    // both badges busy. The first flight lasts 1 + 2 s and ends by about 3.5 s, so a badge is free
    // again before the eighth reading at 4 s.
    for (int step = 0; step < 8; ++step) {
        run(0.5);
        waiting.push_back(shopGifts->normalList().size());
        most = std::max(most, shown(left));
        // Neither end of these gifts is seated, so each flight takes one badge on the left and one
        // on the right.
        EXPECT_EQ(shown(left), shown(right));
    }
    EXPECT_EQ(most, 2);
    // One start per check while badges are free; then the queue waits for a flight to end.
    EXPECT_EQ(waiting[0], 9u);
    EXPECT_EQ(waiting[1], 8u);
    EXPECT_EQ(waiting[2], 8u);
    EXPECT_LT(waiting.back(), 8u);
}

TEST_F(GiftTable, TheOwnGiftStartsBeforeEveryOtherWaitingGift) {
    settings->miniGift = true;
    for (int i = 0; i < 8; ++i) {
        shopGifts->AddGift(shopGift("s" + std::to_string(i), "t" + std::to_string(i)));
    }
    shopGifts->AddGift(shopGift("me", "spec"));
    EXPECT_EQ(shopGifts->prioritizeList().size(), 1u);
    // One check starts one gift. The eight others were queued earlier and are all still waiting,
    // which shows that the own list is emptied before the normal one.
    run(0.5);
    EXPECT_TRUE(shopGifts->prioritizeList().empty());
    EXPECT_EQ(shopGifts->normalList().size(), 8u) << "the own gift went first";
    EXPECT_EQ(left[0]->TxtUserName->text(), "&lt;b&gt;me&lt;/b&gt;");
}

TEST_F(GiftTable, ASenderSittingDownBeforeItsTurnFliesSeatToSeat) {
    shopGifts->AddGift(shopGift("spec", "b"));
    // The seat is taken after queueing. The sender's place is thus decided when the gift starts,
    // not when it is added, and no badge is used.
    seats[2]->PlayerKey("spec");
    run(0.55);
    EXPECT_TRUE(shopGifts->normalList().empty());
    EXPECT_EQ(shown(left) + shown(right), 0);
    EXPECT_EQ(flying(shopGifts->QuickGiftUse.get()), 1);
}

TEST_F(GiftTable, ShowBigGiftsOnlyLeaveThePictureOfASeatedRecipient) {
    // The first recipient has no seat and gets nothing, the second has one and gets the picture.
    // The later run passes a queue check to show that neither gift was merely delayed.
    shopGifts->AddGift(shopGift("a", "spec", "p_big"));
    shopGifts->AddGift(shopGift("a", "b", "p_big"));
    EXPECT_TRUE(shopGifts->normalList().empty());
    EXPECT_EQ(flying(shopGifts->QuickGiftUse.get()), 0);
    EXPECT_TRUE(stays(1));
    run(1);
    EXPECT_EQ(shown(left) + shown(right), 0);
}

TEST_F(GiftTable, TheHitLastsTheShorterOfActAndFourSeconds) {
    struct Case {
        const char* product;
        const char* gift;
        double over;
    };
    // Expected totals are 1 + min(2, 4) = 3 s and 1 + min(6, 4) = 5 s. Each case is probed 0.1 s
    // before and 0.1 s after its end, on a table of its own so that no earlier flight is counted.
    for (const Case& c : {Case{"p_rose", "rose", 1 + 2}, Case{"p_long", "long", 1 + 4}}) {
        Gifts t;
        t.shopGifts->AddGift(shopGift("a", "b", c.product, c.gift));
        t.run(c.over - 0.1);
        EXPECT_EQ(flying(t.shopGifts->QuickGiftUse.get()), 1) << c.gift;
        t.run(0.2);
        EXPECT_EQ(flying(t.shopGifts->QuickGiftUse.get()), 0) << c.gift;
    }
}

TEST_F(GiftTable, PlayClearsEveryPictureAndNoOtherStateDoes) {
    shopGifts->AddGift(shopGift("a", "b"));
    shopGifts->AddGift(shopGift("b", "a"));
    // Both seats carry a picture at this point, so a state other than Play that cleared either one
    // would be noticed below.
    for (std::int32_t state = 0; state <= 6; ++state) {
        if (state != static_cast<std::int32_t>(protocol::tienlen::StateCode::Play)) {
            shopGifts->GameStateChange(state);
        }
    }
    EXPECT_TRUE(stays(0));
    EXPECT_TRUE(stays(1));
    shopGifts->GameStateChange(static_cast<std::int32_t>(protocol::tienlen::StateCode::Play));
    EXPECT_FALSE(stays(0));
    EXPECT_FALSE(stays(1));
    EXPECT_EQ(flying(shopGifts->QuickGiftUse.get()), 2) << "running flights go on";
}

TEST_F(GiftTable, BadGiftsAreIgnoredAndAGiftWithoutDataFliesNothing) {
    auto noGift = shopGift("a", "b");
    noGift.GiftId.reset();
    // Only the id is empty here; the name still holds its tags. It is therefore the missing id
    // that makes the gift be ignored.
    auto noSender = shopGift("", "b");
    auto unknown = shopGift("spec", "b", "no_such");
    for (const auto& g : {noGift, noSender, unknown}) {
        shopGifts->AddGift(g);
    }
    EXPECT_TRUE(shopGifts->normalList().empty());
    EXPECT_FALSE(stays(1));
    // Known product, no skeleton: the picture shows, no badge is held.
    shopGifts->AddGift(shopGift("spec", "b", "p_rose", "unpacked"));
    run(0.55);
    EXPECT_TRUE(shopGifts->normalList().empty());
    EXPECT_TRUE(stays(1));
    EXPECT_EQ(shown(left), 0);
    EXPECT_EQ(flying(shopGifts->QuickGiftUse.get()), 0);
}

TEST_F(GiftTable, WithMiniGiftsOffQueuedGiftsStillLeaveAndNothingFlies) {
    settings->miniGift = false;
    // The first gift takes the queue and the second goes seat to seat, so both routes are covered.
    // The queue still drains with the setting off, and the recipient still gets the picture.
    shopGifts->AddGift(shopGift("spec", "b"));
    shopGifts->AddGift(shopGift("a", "b"));
    run(0.55);
    EXPECT_TRUE(shopGifts->normalList().empty());
    EXPECT_EQ(flying(shopGifts->QuickGiftUse.get()), 0);
    EXPECT_EQ(shown(left), 0);
    EXPECT_TRUE(stays(1));
}

TEST_F(GiftTable, AQuickGiftToThreeReceiversFliesThreeFiguresAtOnce) {
    seats[2]->PlayerKey("c");
    // Four keys produce three figures: "nobody" has no seat, while the sender's own key counts as
    // a receiver like the others.
    quick->ShowGift(inGame("rose", GiftType::Quick, "a", {"b", "c", "a", "nobody"}));
    EXPECT_EQ(flying(quick->QuickGiftUse.get()), 3) << "the unseated receiver is skipped";
    // Flights land after 1 s, so this is just past the hit, when the overlays' blur must be on.
    // The longer run below goes beyond the 2 s "act".
    run(1.05);
    EXPECT_TRUE(overlays[1]->BlurImage->gameObject().activeSelf());
    EXPECT_TRUE(overlays[2]->BlurImage->gameObject().activeSelf());
    EXPECT_TRUE(overlays[0]->BlurImage->gameObject().activeSelf()) << "thrown to itself";
    run(4);
    EXPECT_EQ(flying(quick->QuickGiftUse.get()), 0);
    EXPECT_FALSE(stays(1)) << "a quick gift leaves no icon";
}

TEST_F(GiftTable, StayingIconsPoisonAndRepeatedGiftsOnOneSeat) {
    // Times from here: the first gift starts at 0 s and the second at 2 s, and each settles its
    // picture 5 s after its start. The checks fall at 4.9, 5.1, 6.1 and 7.2 s, so the heart
    // appears at 5 s and the second gift takes it away at 7 s.
    quick->ShowGift(inGame("heart", GiftType::Stay, "a", {"b"}));
    run(2);
    quick->ShowGift(inGame("Poison", GiftType::Stay, "a", {"b"}));
    run(2.9);
    EXPECT_FALSE(stays(1)) << "not before 5 s";
    EXPECT_TRUE(overlays[1]->SkelGraphic->gameObject().activeSelf()) << "poison's effect";
    run(0.2);
    EXPECT_TRUE(stays(1));
    EXPECT_EQ(overlays[1]->StayGiftImage->sprite()->name, "heart_Icon");
    run(1.0);
    EXPECT_TRUE(overlays[1]->BlurImage->gameObject().activeSelf()) << "the blur restarted";
    run(1.1);
    EXPECT_FALSE(stays(1)) << "no Poison_Icon: the second gift hides the picture";
    EXPECT_FALSE(overlays[1]->BlurImage->gameObject().activeSelf());
    // The poison effect outlives its gift's own timeline and stays until the state changes to
    // Play.
    quick->GameStateChange(static_cast<std::int32_t>(protocol::tienlen::StateCode::Play));
    EXPECT_FALSE(overlays[1]->SkelGraphic->gameObject().activeSelf());
}

TEST_F(GiftTable, ASenderInNoSeatOrNoReceiverListShowsNothing) {
    quick->ShowGift(inGame("rose", GiftType::Quick, "spec", {"a", "b"}));
    common::ConvertUseGiftAction none = inGame("rose", GiftType::Quick, "a", {});
    // Dropping the pointer turns the empty list into an absent one, which the view must survive
    // without reading through it.
    none.Receivers.reset();
    quick->ShowGift(none);
    EXPECT_EQ(flying(quick->QuickGiftUse.get()), 0);
}

}  // namespace
}  // namespace quorva::games::tienlen
