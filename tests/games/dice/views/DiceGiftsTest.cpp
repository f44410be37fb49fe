/*
 * Runs the small-gift animations of the dice table on a scene stepped frame by frame, and checks
 * where a gift flies, when it starts and which badges it holds. GiftTable wires the view to a
 * catalogue, a player dealer and two badges a side, then calls Init. A test hands gifts to
 * AddGift, which at most queues them; the frames that follow let the pump take one, claim its
 * badges and start the flight. Results are read back from badge visibility, the queues and the
 * children of the use and pool objects, so time has to be stepped before a flight can be seen.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/shop/ShopModel.h"
#include "games/dice/models/DiceDealerModel.h"
#include "games/dice/views/MobileDiceGift/MobileDiceGiftView.h"
#include "main/models/SettingModel.h"
#include "platform/assets/Asset.h"
#include "platform/settings/MemoryKeyValueStore.h"
#include "tests/platform/ui/UiScene.h"
#include "tests/support/HeardSounds.h"

namespace quorva::games::dice {
namespace {

// Gift animations by gift id, from JSON texts.
class Skeletons : public common::ISpineModel {
  public:
    std::map<std::string, std::string> json;
    void Init() override {}
    // An id with no text yields nullopt, which is how a test gets a gift whose animation cannot be
    // loaded. A found text is copied into bytes of its own, so the returned asset does not depend
    // on the map afterwards.
    common::SkeletonDataPtr GetSkelDataAsset(const std::string& name) override {
        const auto it = json.find(name);
        if (it == json.end()) {
            return std::nullopt;
        }
        auto bytes = std::make_shared<assets::Bytes>(it->second.begin(), it->second.end());
        return assets::SkeletonData{name + "_SkeletonData", "json", std::move(bytes)};
    }
    common::SpritePtr GetSpriteStayGift(const std::string&) override { return nullptr; }
    std::map<std::string, assets::SkeletonData>& SkeltDataAssetDict() override { return dict_; }

  private:
    std::map<std::string, assets::SkeletonData> dict_;
};

// Builds a skeleton with a 0.5 s "throw" and an "act" of the given length. The "kiss" event sits
// 0.2 s into "act", so hearing it proves that "act" has begun and not merely "throw".
std::string skeleton(float act) {
    return R"({"animations": {"throw": {"duration": 0.5}, "act": {"duration": )" +
           std::to_string(act) + R"(, "events": [{"time": 0.2, "name": "kiss"}]}}})";
}

protocol::ProductItem product(const char* key, const char* description) {
    protocol::ProductItem p;
    p.Key = std::string(key);
    p.Description = std::string(description);
    return p;
}

// The product key and the gift id are independent: the product decides whether the gift counts as
// small, the id picks the skeleton. The sender's name gets a "<b>" tail so that the badges show
// whether names are escaped ("ann" becomes "ann&lt;b&gt;"), while the recipient's name stays
// plain.
protocol::PlayGiftItem gift(const char* from, const char* to, const char* product = "r_rose",
                            const char* giftId = "rose") {
    protocol::PlayGiftItem g;
    g.ProductKey = std::string(product);
    g.GiftId = std::string(giftId);
    g.SenderId = std::string(from);
    g.SenderName = std::string(from) + "<b>";
    g.SenderAvatar = std::string();
    g.RecipientId = std::string(to);
    g.RecipientName = std::string(to);
    return g;
}

// Two badges on each side, the dealer's avatar at the top, the player "me"
// and the player dealer "boss"; a rose's "act" lasts 2 s, a crown's 6 s.
struct GiftTable : ui::testing::UiScene {
    // Members are initialised in the order they are declared, so root has to stay above view,
    // which is added to it.
    engine::GameObject& root = box(canvas, "Gifts", {0, 0, 800, 600}, false);
    MobileDiceGiftView& view = root.addComponent<MobileDiceGiftView>();
    std::shared_ptr<Skeletons> spine = std::make_shared<Skeletons>();
    std::shared_ptr<::quorva::testing::HeardSounds> sounds =
        std::make_shared<::quorva::testing::HeardSounds>();
    std::shared_ptr<main::SettingModel> settings =
        std::make_shared<main::SettingModel>(std::make_shared<settings::MemoryKeyValueStore>());
    std::shared_ptr<economy::ShopModel> shop = std::make_shared<economy::ShopModel>();
    std::shared_ptr<DiceDealerModel> dealers = std::make_shared<DiceDealerModel>();

    GiftTable() {
        spine->json = {{"rose", skeleton(2)}, {"crown", skeleton(6)}};
        // The descriptions carry the size: the rose is small, the crown big. "r_ghost" is a small
        // product with no skeleton in the map above, so it passes the catalogue and fails only
        // when its animation is asked for.
        shop->ADD(std::vector<protocol::ProductItem>{product("r_rose", "itemsmall showsmall"),
                                                     product("r_crown", "itembig showbig"),
                                                     product("r_ghost", "itemsmall")});
        auto dealer = std::make_shared<DealerItem>();
        dealer->Userkey = std::string("boss");
        dealers->UpdatePlayerDealerItem(dealer);
        view.DealerAvatar = &box(root, "DealerAvatar", {400, 500, 10, 10}, false);
        // Left badges stand at x 0 and right ones at x 700, at heights 100 and 200. Two a side is
        // what limits the table to two badge-to-badge flights at once.
        for (int i = 0; i < 2; ++i) {
            view.ListPlayerOutTable_Left.emplace_back(badge("Left", {0, 100.0f + 100 * i}));
            view.ListPlayerOutTable_Right.emplace_back(badge("Right", {700, 100.0f + 100 * i}));
        }
        view.QuickGiftPool = &box(root, "Pool", {0, 0, 1, 1}, false);
        view.QuickGiftUse = &box(root, "Use", {0, 0, 1, 1}, false);
        view.QuickGiftItem =
            &box(root, "QuickGift", {0, 0, 50, 50}, false).addComponent<anim::SkeletonGraphic>();
        auto me = std::make_shared<protocol::UserItem>();
        me->UserKey = std::string("me");
        view.myUserItem = me;
        view.spineModel = spine;
        view.soundModel = sounds;
        view.dealerModel = dealers;
        view.shopModel = shop;
        view.settingModel = settings;
        // Init comes last, once the references and models it may read are in place.
        view.Init();
    }

    common::SubPlayerVO* badge(const char* side, ui::Vec2 at) {
        auto& o = box(root, side, {at.x, at.y, 60, 60}, false);
        auto& b = o.addComponent<common::SubPlayerVO>();
        b.ImgAvatar = box(o, "Avatar", {0, 0, 60, 60}).getComponent<ui::Image>();
        b.TxtUserName = &box(o, "Name", {0, 0, 60, 20}, false).addComponent<ui::Text>();
        return &b;
    }

    // The names shown on busy badges: "L:name" and "R:name".
    std::vector<std::string> busy() const {
        // An active badge object counts as busy. The left list is walked before the right one, so
        // expected values put "L:" names first and follow badge order, not the order in which
        // gifts started.
        std::vector<std::string> out;
        for (const auto* side : {&view.ListPlayerOutTable_Left, &view.ListPlayerOutTable_Right}) {
            for (const auto& b : *side) {
                if (b->gameObject().activeSelf()) {
                    out.push_back((side == &view.ListPlayerOutTable_Left ? "L:" : "R:") +
                                  b->TxtUserName->text());
                }
            }
        }
        return out;
    }
    std::size_t flying() const { return view.flights().flying(); }
    // Reads the first animation under the use object, so it may be called only while at least one
    // gift is in flight.
    engine::Vector3 giftAt() const { return view.QuickGiftUse->child(0)->position(); }
    // Steps at 60 frames a second. Adding 0.5 rounds to the nearest frame, since a product just
    // under a whole number would otherwise lose one: 0.45 s gives 27 frames, 1.1 s gives 66.
    void seconds(double s) { frame(static_cast<int>(s * 60 + 0.5)); }
};

using Names = std::vector<std::string>;

// "ann" is queued first but "me" is the view's own user, so that gift goes to the priority queue
// and is pumped first.
TEST(MobileDiceGiftView, OwnGiftStartsBeforeAnEarlierStrangersAndTheNextHalfASecondLater) {
    GiftTable t;
    t.view.AddGift(gift("ann", "bo"));
    t.view.AddGift(gift("me", "bo"));
    EXPECT_TRUE(t.busy().empty()) << "the pump's first call comes with the next frame";
    t.frame();
    EXPECT_EQ(t.busy(), (Names{"L:me&lt;b&gt;", "R:bo"}));
    // 27 frames stay short of the next pump, half a second after the first; the 6 frames after
    // them reach 0.55 s and pass it.
    t.seconds(0.45);
    EXPECT_EQ(t.flying(), 1u);
    t.seconds(0.1);
    EXPECT_EQ(t.busy(), (Names{"L:me&lt;b&gt;", "L:ann&lt;b&gt;", "R:bo", "R:bo"}));
    EXPECT_EQ(t.flying(), 2u);
}

// A rose flight takes about 1 s to land and then 2 s of "act", 3 s in all. With starts at 0 and
// 0.5 s both left badges are taken, so "dee" has to stay queued until the first flight ends.
TEST(MobileDiceGiftView, AThirdGiftWaitsForAFreedBadgeAndAFlightLastsThrowAndAct) {
    GiftTable t;
    for (const char* who : {"ann", "cy", "dee"}) {
        t.view.AddGift(gift(who, "bo"));
    }
    t.frame();
    const engine::Vector3 from = t.view.ListPlayerOutTable_Left[0]->gameObject().position();
    EXPECT_EQ(t.giftAt(), from);
    t.seconds(0.5);
    EXPECT_EQ(t.flying(), 2u);
    EXPECT_EQ(t.view.flights().normalList().size(), 1u);
    // The first flight's "kiss" falls at about 1.2 s and the second's at about 1.7 s, so exactly
    // one sound is heard by 1.5 s.
    t.seconds(1.0);  // 1.5 s: the first landed at its badge and plays "act"
    EXPECT_EQ(t.giftAt(), t.view.ListPlayerOutTable_Right[0]->gameObject().position());
    EXPECT_EQ(t.sounds->played, (Names{"kiss"})) << "animation events are sounds";
    EXPECT_EQ(t.view.flights().normalList().size(), 1u) << "both left badges are busy";
    t.seconds(1.4);  // 2.9 s: the first still plays "act"
    EXPECT_EQ(t.view.flights().normalList().size(), 1u);
    t.seconds(0.7);  // 3.6 s: its badges were freed at 3 s and the next pump started dee
    EXPECT_TRUE(t.view.flights().normalList().empty());
    EXPECT_EQ(t.busy().front(), "L:dee&lt;b&gt;");
    // The third flight starts by 3.5 s at the latest and ends by about 6.5 s; this step reaches
    // 7.6 s. Two pooled objects after three gifts show that a finished animation is used again.
    t.seconds(4);
    EXPECT_TRUE(t.busy().empty());
    EXPECT_EQ(t.view.QuickGiftUse->childCount(), 0u);
    EXPECT_EQ(t.view.QuickGiftPool->childCount(), 2u) << "only the most at once are made";
}

TEST(MobileDiceGiftView, ThePlayerDealersEndIsTheAvatarAndUsesNoBadge) {
    struct Row {
        const char* from;
        const char* to;
        Names badges;
        bool fromAvatar;
    };
    const Row rows[] = {
        {"boss", "bo", {"R:bo"}, true},
        {"ann", "boss", {"L:ann&lt;b&gt;"}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.from);
        // A new table for each row keeps queues, badges and pump timing from carrying over.
        GiftTable t;
        t.view.AddGift(gift(row.from, row.to));
        t.frame();
        EXPECT_EQ(t.busy(), row.badges);
        const engine::Vector3 start = t.giftAt();
        EXPECT_EQ(start == t.view.DealerAvatar->position(), row.fromAvatar);
        // At 1.1 s the gift has landed but still plays its 2 s "act", so it is still there for
        // giftAt to read.
        t.seconds(1.1);
        EXPECT_EQ(t.giftAt() == t.view.DealerAvatar->position(), !row.fromAvatar);
    }
}

// Big gifts play full-screen, gifts of products the catalogue lacks are
// dropped, and with small gifts off a gift leaves its queue and nothing flies.
TEST(MobileDiceGiftView, BigUnknownAndSwitchedOffGiftsPlayNothingHere) {
    GiftTable t;
    t.view.AddGift(gift("ann", "bo", "r_crown", "crown"));
    t.view.AddGift(gift("ann", "bo", "nothing", "rose"));
    t.view.AddGift(gift("ann", "bo", "", "rose"));
    // No frame has run yet, so these gifts were turned away by AddGift itself and not by the pump.
    EXPECT_TRUE(t.view.flights().normalList().empty());

    t.settings->IsMiniGift(false);
    t.view.AddGift(gift("ann", "bo"));
    t.view.AddGift(gift("me", "bo"));
    // The own gift is drained first and the stranger's is left for the pump half a second later,
    // the same order as when gifts do fly.
    t.frame();
    EXPECT_EQ(t.view.flights().prioritizeList().size(), 0u);
    EXPECT_EQ(t.view.flights().normalList().size(), 1u) << "one per pump";
    t.seconds(0.5);
    EXPECT_TRUE(t.view.flights().normalList().empty());
    EXPECT_TRUE(t.busy().empty());
    EXPECT_EQ(t.view.QuickGiftUse->childCount(), 0u);
}

// A gift without a skeleton frees its badges at once; a flight stopped on the
// way frees its badges and animation too, so the queue goes on.
TEST(MobileDiceGiftView, FlightsThatCannotPlayOrAreCutShortFreeTheirBadges) {
    GiftTable t;
    // The animation object was already taken when the skeleton proved absent; the single child in
    // the pool shows that it was handed back.
    t.view.AddGift(gift("ann", "bo", "r_ghost", "ghost"));
    t.frame();
    EXPECT_TRUE(t.busy().empty());
    EXPECT_EQ(t.flying(), 0u);
    EXPECT_EQ(t.view.QuickGiftPool->childCount(), 1u);

    t.view.AddGift(gift("cy", "bo"));
    t.seconds(0.5);
    EXPECT_EQ(t.flying(), 1u);
    // Stopping cuts the flight in the middle, so the clean-up cannot rely on the routine reaching
    // its last step. A badge left busy here would be lost to later gifts.
    t.root.setActive(false);  // the table is hidden: its routines stop
    t.view.stopAllRoutines();
    EXPECT_EQ(t.flying(), 0u);
    EXPECT_TRUE(t.busy().empty());
    EXPECT_EQ(t.view.QuickGiftUse->childCount(), 0u);
    t.root.setActive(true);
    // Adding a gift after the stop has to get the pump going again; 0.6 s leaves room for one full
    // pump interval.
    t.view.AddGift(gift("dee", "bo"));
    t.seconds(0.6);
    EXPECT_EQ(t.busy(), (Names{"L:dee&lt;b&gt;", "R:bo"}));
}

TEST(MobileDiceGiftView, AnActLongerThanFourSecondsIsCut) {
    GiftTable t;
    // A small product paired with the crown's skeleton gets a 6 s "act" into a small flight. With
    // about 1 s to land and the cut after 4 s it ends near 5 s, between the checks at 4.9 s and
    // 5.1 s; uncut it would run to about 7 s.
    t.view.AddGift(gift("ann", "bo", "r_rose", "crown"));
    t.frame();
    t.seconds(4.9);
    EXPECT_EQ(t.flying(), 1u);
    t.seconds(0.2);
    EXPECT_EQ(t.flying(), 0u);
    EXPECT_TRUE(t.busy().empty());
}

}  // namespace
}  // namespace quorva::games::dice
