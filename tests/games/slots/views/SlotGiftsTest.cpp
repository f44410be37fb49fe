// The slot room's gift panel on the shipped phone screen: badge to badge,
// left to right, whoever sends or receives.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/shop/ShopModel.h"
#include "games/slots/views/MobileSlotGift/MobileSlotGiftView.h"
#include "main/models/SettingModel.h"
#include "platform/settings/MemoryKeyValueStore.h"
#include "tests/games/slots/views/SlotScreen.h"

namespace quorva::games::slots::testing {
namespace {

using Names = std::vector<std::string>;

// Gift animations by gift id: "throw" then "act" of the given length.
class Skeletons : public common::ISpineModel {
  public:
    std::map<std::string, float> act;
    void Init() override {}
    common::SkeletonDataPtr GetSkelDataAsset(const std::string& name) override {
        const auto it = act.find(name);
        if (it == act.end()) {
            return std::nullopt;
        }
        const std::string text =
            R"({"animations": {"throw": {"duration": 0.5}, "act": {"duration": )" +
            std::to_string(it->second) + "}}}";
        auto bytes = std::make_shared<assets::Bytes>(text.begin(), text.end());
        return assets::SkeletonData{name + "_SkeletonData", "json", std::move(bytes)};
    }
    common::SpritePtr GetSpriteStayGift(const std::string&) override { return nullptr; }
    std::map<std::string, assets::SkeletonData>& SkeltDataAssetDict() override { return dict_; }

  private:
    std::map<std::string, assets::SkeletonData> dict_;
};

protocol::PlayGiftItem gift(const char* from, const char* to) {
    protocol::PlayGiftItem g;
    g.ProductKey = std::string("r_rose");
    g.GiftId = std::string("rose");
    g.SenderId = std::string(from);
    g.SenderName = std::string(from);
    g.RecipientId = std::string(to);
    g.RecipientName = std::string(to);
    return g;
}

protocol::ProductItem product(const char* key, const char* description) {
    protocol::ProductItem p;
    p.Key = std::string(key);
    p.Description = std::string(description);
    return p;
}

// The shipped screen's gift panel, handed its models as its mediator does;
// the player is "me" and a rose's "act" lasts 2 s.
struct SlotGifts : SlotScreen {
    MobileSlotGiftView* view = nullptr;
    std::shared_ptr<Skeletons> spine = std::make_shared<Skeletons>();
    std::shared_ptr<main::SettingModel> settings =
        std::make_shared<main::SettingModel>(std::make_shared<settings::MemoryKeyValueStore>());
    std::shared_ptr<economy::ShopModel> shop = std::make_shared<economy::ShopModel>();

    void SetUp() override {
        make();
        view = screen->getComponentInChildren<MobileSlotGiftView>(true);
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->ListPlayerOutTable_Left.size(), 2u);
        ASSERT_EQ(view->ListPlayerOutTable_Right.size(), 2u);
        spine->act = {{"rose", 2.0f}};
        shop->ADD(std::vector<protocol::ProductItem>{product("r_rose", "itemsmall showsmall")});
        auto me = std::make_shared<protocol::UserItem>();
        me->UserKey = std::string("me");
        view->myUserItem = me;
        view->spineModel = spine;
        view->soundModel = sounds;
        view->shopModel = shop;
        view->settingModel = settings;
        view->Init();
    }

    // Names on the shown badges: "L:name", "R:name".
    Names busy() const {
        Names out;
        for (const auto* side : {&view->ListPlayerOutTable_Left, &view->ListPlayerOutTable_Right}) {
            for (const auto& b : *side) {
                if (b->gameObject().activeSelf()) {
                    out.push_back((side == &view->ListPlayerOutTable_Left ? "L:" : "R:") +
                                  b->TxtUserName->text());
                }
            }
        }
        return out;
    }
    engine::Vector3 giftAt() const { return view->QuickGiftUse->child(0)->position(); }
    engine::Vector3 badgeAt(bool left, std::size_t i) const {
        const auto& side = left ? view->ListPlayerOutTable_Left : view->ListPlayerOutTable_Right;
        return side[i]->gameObject().position();
    }
};

TEST_F(SlotGifts, AGiftBetweenTwoRoomUsersFliesLeftToRightAndFreesBothBadgesAfterAct) {
    view->AddGift(gift("ann", "bo"));
    frame();
    EXPECT_EQ(busy(), (Names{"L:ann", "R:bo"}));
    EXPECT_EQ(giftAt(), badgeAt(true, 0));
    seconds(1.05);
    EXPECT_EQ(giftAt(), badgeAt(false, 0)) << "landed on the recipient's badge";
    EXPECT_EQ(view->flights().flying(), 1u) << "plays act";
    seconds(2.1);
    EXPECT_TRUE(busy().empty());
    EXPECT_EQ(view->flights().flying(), 0u);
    EXPECT_EQ(view->QuickGiftUse->childCount(), 0u);
}

// The player's own gift jumps the queue; with both left badges busy the next
// gift waits and starts at the first pump after a flight ends.
TEST_F(SlotGifts, OwnGiftFirstAndGiftsWaitWhileTheLeftBadgesAreBusy) {
    view->AddGift(gift("ann", "bo"));
    view->AddGift(gift("cy", "me"));
    view->AddGift(gift("me", "ann"));
    frame();
    EXPECT_EQ(busy(), (Names{"L:me", "R:ann"}));
    seconds(0.5);
    EXPECT_EQ(busy(), (Names{"L:me", "L:ann", "R:ann", "R:bo"}));
    EXPECT_EQ(view->flights().normalList().size(), 1u);
    seconds(2.3);  // 2.8 s: the first still plays "act"
    EXPECT_EQ(view->flights().normalList().size(), 1u);
    seconds(0.8);  // 3.6 s: its badges were freed at 3 s, then cy started there
    EXPECT_TRUE(view->flights().normalList().empty());
    EXPECT_EQ(busy().front(), "L:cy");
    EXPECT_EQ(view->ListPlayerOutTable_Right[0]->TxtUserName->text(), "me");
}

TEST_F(SlotGifts, WithSmallGiftsOffAGiftLeavesItsQueueAndNothingFlies) {
    settings->IsMiniGift(false);
    view->AddGift(gift("ann", "bo"));
    frame();
    EXPECT_TRUE(view->flights().normalList().empty());
    EXPECT_TRUE(busy().empty());
    EXPECT_EQ(view->flights().flying(), 0u);
}

}  // namespace
}  // namespace quorva::games::slots::testing
