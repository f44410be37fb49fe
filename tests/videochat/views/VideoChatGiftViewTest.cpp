// The room's shop-gift layer on a bare scene: the sender's card on the left,
// the recipient's on the right, names cut and escaped; what the catalogue and
// the small-gift setting make of a gift; busy cards; one graphic reused.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "economy/shop/ShopModel.h"
#include "main/models/SettingModel.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"
#include "platform/settings/MemoryKeyValueStore.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/HeardSounds.h"
#include "videochat/views/gifts/VideoChatGiftView.h"

namespace quorva::videochat::testing {
namespace {

// Each gift's "throw" and "act" (seconds by gift id, 2 unless set), whose
// event sounds "rose_pop"; a gift id set below 0 has no skeleton data.
class Skeletons : public common::ISpineModel {
  public:
    std::map<std::string, double> act;
    void Init() override {}
    common::SkeletonDataPtr GetSkelDataAsset(const std::string& name) override {
        const auto it = act.find(name);
        const double seconds = it == act.end() ? 2 : it->second;
        if (seconds < 0) {
            return std::nullopt;
        }
        const std::string text = R"({"animations": {"throw": {"duration": 0.5}, "act": )"
                                 R"({"duration": )" +
                                 std::to_string(seconds) +
                                 R"(, "events": [{"time": 0, "name": "rose_pop"}]}}})";
        auto bytes = std::make_shared<assets::Bytes>(text.begin(), text.end());
        return assets::SkeletonData{name + "_SkeletonData", "json", std::move(bytes)};
    }
    common::SpritePtr GetSpriteStayGift(const std::string&) override { return nullptr; }
    std::map<std::string, assets::SkeletonData>& SkeltDataAssetDict() override { return dict_; }

  private:
    std::map<std::string, assets::SkeletonData> dict_;
};

protocol::PlayGiftItem gift(std::string product, std::string from, std::string to,
                            std::string giftId = "gift_rose") {
    protocol::PlayGiftItem g;
    g.ProductKey = std::move(product);
    g.GiftId = std::move(giftId);
    g.SenderId = "u-" + from;
    g.SenderName = std::move(from);
    g.RecipientId = "u-" + to;
    g.RecipientName = std::move(to);
    return g;
}

struct ShopGifts : ::testing::Test {
    engine::ManualClock clock;
    engine::Scene scene{clock};
    engine::GameObject& root = scene.createObject("Gifts");
    VideoChatGiftView* view = nullptr;
    std::shared_ptr<economy::ShopModel> shop = std::make_shared<economy::ShopModel>();
    std::shared_ptr<Skeletons> skeletons = std::make_shared<Skeletons>();
    std::shared_ptr<quorva::testing::HeardSounds> sounds =
        std::make_shared<quorva::testing::HeardSounds>();
    std::shared_ptr<main::SettingModel> settings =
        std::make_shared<main::SettingModel>(std::make_shared<settings::MemoryKeyValueStore>());

    common::SubPlayerVO& card(const char* name) {
        auto& o = root.createChild(name);
        ui::RectTransform::of(o);
        auto& vo = o.addComponent<common::SubPlayerVO>();
        vo.TxtUserName = &o.createChild("Name").addComponent<ui::Text>();
        vo.ImgAvatar = &o.createChild("Avatar").addComponent<ui::Image>();
        o.setActive(false);
        return vo;
    }

    void SetUp() override {
        ui::RectTransform::of(root);
        auto& v = root.addComponent<VideoChatGiftView>();
        v.ListPlayerOutTable_Left = {engine::Ref<common::SubPlayerVO>(card("Left0"))};
        v.ListPlayerOutTable_Right = {engine::Ref<common::SubPlayerVO>(card("Right0"))};
        v.QuickGiftPool = &root.createChild("Pool");
        v.QuickGiftUse = &root.createChild("Use");
        auto& figure = root.createChild("QuickGift");
        v.QuickGiftItem = &figure.addComponent<anim::SkeletonGraphic>();
        figure.setActive(false);
        protocol::ProductItem rose;
        rose.Key = std::string("r_rose");
        rose.Description = std::string("itemsmall showsmall");
        protocol::ProductItem crown;
        crown.Key = std::string("r_crown");
        crown.Description = std::string("itemvip showbig");
        protocol::ProductItem plain;
        plain.Key = std::string("r_plain");
        shop->ADD(std::vector<protocol::ProductItem>{rose, crown, plain});
        auto me = std::make_shared<protocol::UserItem>();
        me->UserKey = std::string("u-me");
        v.myUserItem = me;
        v.spineModel = skeletons;
        v.soundModel = sounds;
        v.shopModel = shop;
        v.settingModel = settings;
        view = &v;
        engine::runFrames(scene, clock, 0.1, 1);
        view->Init();
    }
    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.1) {
            engine::runFrames(scene, clock, 0.1);
        }
    }
    std::string shown(bool left) const {
        const auto& side = left ? view->ListPlayerOutTable_Left : view->ListPlayerOutTable_Right;
        return side[0]->gameObject().activeSelf() ? side[0]->TxtUserName->text() : "-";
    }
};

TEST_F(ShopGifts, TheSenderShowsLeftAndTheRecipientRightCutAndEscaped) {
    view->AddGift(gift("r_rose", "<b>" + std::string(10000, 'm') + "</b>", "Zed"));
    run(0.2);
    const std::string sender = shown(true);
    EXPECT_EQ(sender.rfind("&lt;b&gt;mmm", 0), 0U) << sender.substr(0, 40);
    EXPECT_LT(sender.size(), 64U);
    EXPECT_EQ(shown(false), "Zed");
    run(3.2);
    EXPECT_EQ(shown(true), "-");
    EXPECT_EQ(view->flights().flying(), 0U);
}

TEST_F(ShopGifts, AnUnknownProductIsDroppedAndTheOwnGiftGoesFirst) {
    view->AddGift(gift("no_such", "Mia", "Zed"));
    EXPECT_TRUE(view->flights().normalList().empty());
    view->AddGift(gift("r_rose", "Mia", "Zed"));
    view->AddGift(gift("r_rose", "Kai", "Ana"));
    view->AddGift(gift("r_rose", "me", "Kai"));
    run(0.2);
    EXPECT_EQ(shown(true), "me");
    EXPECT_EQ(view->flights().normalList().size(), 2U);
}

// What each product and the small-gift setting make of one gift: queued and
// flown, left to the full-screen player, or taken off the queue unseen.
TEST_F(ShopGifts, TheCatalogueAndTheSmallGiftSettingDecideWhatFlies) {
    struct Row {
        const char* product;
        bool miniGift;
        std::size_t flying;
        const char* left;
    };
    const Row rows[] = {
        {"r_rose", true, 1, "Mia"},   // a small gift
        {"r_plain", true, 1, "Mia"},  // no description: a small gift
        {"r_crown", true, 0, "-"},    // "showbig": played full-screen elsewhere
        {"r_rose", false, 0, "-"},    // small gifts off: dropped unseen
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.product) + (row.miniGift ? " on" : " off"));
        settings->IsMiniGift(row.miniGift);
        view->AddGift(gift(row.product, "Mia", "Zed"));
        run(0.6);
        EXPECT_TRUE(view->flights().normalList().empty());
        EXPECT_EQ(view->flights().flying(), row.flying);
        EXPECT_EQ(shown(true), row.left);
        run(3.5);
        EXPECT_EQ(view->flights().flying(), 0U);
    }
}

// With one card pair a second gift waits until the first has landed and its
// "act" ended (1 s + 2 s); each reuse of the one graphic sounds its event once.
TEST_F(ShopGifts, BusyCardsHoldTheQueueAndAReusedGraphicSoundsOncePerFlight) {
    for (const char* from : {"Mia", "Kai", "Ana"}) {
        view->AddGift(gift("r_rose", from, "Zed"));
    }
    run(0.2);
    EXPECT_EQ(shown(true), "Mia");
    EXPECT_EQ(view->flights().normalList().size(), 2U);
    run(2.6);
    EXPECT_EQ(shown(true), "Mia") << "the cards stay busy for the whole flight";
    run(1.2);
    EXPECT_EQ(shown(true), "Kai");
    run(3.5);
    EXPECT_EQ(shown(true), "Ana");
    run(3.5);
    EXPECT_EQ(shown(true), "-");
    EXPECT_EQ(sounds->played, (std::vector<std::string>(3, "rose_pop")));
    EXPECT_EQ(view->QuickGiftPool->childCount() + view->QuickGiftUse->childCount(), 1U);
}

// "act" of 0 s ends the flight as it lands, one of 60 s is cut to 4 s, and a
// gift without skeleton data frees its cards at once.
TEST_F(ShopGifts, AnActIsCutToFourSecondsAndAMissingSkeletonFreesTheCards) {
    struct Row {
        const char* giftId;
        double act;
        double busyFor;
    };
    for (const Row& row :
         {Row{"gift_zero", 0, 1}, Row{"gift_long", 60, 5}, Row{"gift_none", -1, 0}}) {
        SCOPED_TRACE(row.giftId);
        skeletons->act[row.giftId] = row.act;
        view->AddGift(gift("r_rose", "Mia", "Zed", row.giftId));
        run(0.1);
        if (row.busyFor > 0) {
            run(row.busyFor - 0.3);
            EXPECT_EQ(view->flights().flying(), 1U);
        }
        run(0.5);
        EXPECT_EQ(view->flights().flying(), 0U);
        EXPECT_EQ(shown(true), "-");
    }
}

}  // namespace
}  // namespace quorva::videochat::testing
