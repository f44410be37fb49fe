/*
 * Builds a room around the shipped phone table template and checks that server pushes, model
 * changes and room events show up in the table's panels and gift layers. One fixture prepares
 * classes, templates and bound models, then places the table and opens the room, so each test
 * starts with a table already on screen. Tests feed input through the room and read the result
 * from view components found under the table. The first test walks through valid input for the
 * message, progressive, quick gift, shop gift and gift panel views; the second feeds malformed
 * input and expects the gift layers to stay as they were.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "common/room_views/gifts/GiftsInstall.h"
#include "common/rooms/RoomModels.h"
#include "common/view_objects/ViewObjectClasses.h"
#include "economy/shop/ShopModel.h"
#include "games/tienlen/models/ITienLenMessageModel.h"
#include "games/tienlen/views/mobile/TienLenViewClasses.h"
#include "games/tienlen/views/panels/MobileTienLenGiftView.h"
#include "games/tienlen/views/panels/MobileTienLenMessageView.h"
#include "games/tienlen/views/panels/MobileTienLenQuickGiftView.h"
#include "games/tienlen/views/panels/MobileTienlenGiftInGameView.h"
#include "games/tienlen/views/panels/TienLenPanelClasses.h"
#include "games/tienlen/views/panels/TienLenProgressiveView.h"
#include "platform/ui/TemplateLibrary.h"
#include "tests/common/room_views/gifts/GiftScene.h"
#include "tests/games/tienlen/room/TienLenRoomFixture.h"
#include "tests/support/ContentTheme.h"

namespace quorva::games::tienlen {
namespace {

using namespace testing;

// Paths are relative to the source root, so the working directory does not matter. A file that
// cannot be opened gives an empty string, not an error.
std::string shipped(const std::string& relative) {
    std::ifstream in(std::string(QUORVA_SOURCE_DIR) + "/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped phone table in a room: the panels and gift layers its
// template carries, each mediated by the room.
struct PanelRoom : TienLenRoom {
    std::shared_ptr<common::testing::GiftSettings> settings =
        std::make_shared<common::testing::GiftSettings>();
    std::shared_ptr<common::testing::FakeSpine> spine =
        std::make_shared<common::testing::FakeSpine>();
    std::shared_ptr<economy::ShopModel> shop = std::make_shared<economy::ShopModel>();
    engine::GameObject* table = nullptr;

    // Order matters here: view classes, templates and bound models are all in place before the
    // table is requested, and the room is opened only once the table has been looked up.
    PanelRoom() {
        common::RegisterViewObjectClasses(s.setup->classes());
        RegisterTienLenViewClasses(s.setup->classes());
        common::RegisterRoomGiftClasses(s.setup->classes());
        RegisterTienLenPanelClasses(s.setup->classes());
        ui::TemplateLibrary library;
        library.setTheme(::quorva::testing::contentTheme(QUORVA_SOURCE_DIR "/content"));
        // An empty result means the template was accepted. A failure here is recorded but does not
        // stop the constructor, which is why the tests assert on the table first.
        EXPECT_EQ(library.add(shipped("content/packs/tienlen/templates/RoomView/Prefabs/"
                                      "TienLenGamePrefab.prefab.json")),
                  "");
        library.publish(*resources, "Rooms/");
        auto& in = s.main.Context()->injector();
        in.bindCrossContextValue<common::ISettingModel>(settings);
        in.bindCrossContextValue<common::ISpineModel>(spine);
        in.bindCrossContextValue<common::IShopModel>(shop);
        // Skeletons are keyed by the same gift ids that the tests send later.
        for (const char* gift : {"gift_rose", "gift_heart"}) {
            spine->skeletons[gift] = shipped(std::string("content/packs/common/skeletons/") + gift +
                                             "_SkeletonData.json");
        }
        // The only product added to the shop here; a played gift refers to it by ProductKey, so
        // "r_rose" resolves and "no_such" does not.
        protocol::ProductItem rose;
        rose.Key = std::string("r_rose");
        rose.Description = std::string("itemsmall showsmall");
        shop->ADD(rose);
        room.Dispatcher().dispatch(common::PrefabEvent::ADD_ITEM,
                                   screen("GamePrefab", "TienLenGamePrefab"));
        s.frame();
        table = prefabs(room).Prefab("GamePrefab");
        open();
        s.frame();
    }
    // The search includes inactive objects, since panels may start hidden. A missing table or part
    // throws, which fails the test instead of dereferencing null.
    template <class V>
    V& part() {
        V* found = table != nullptr ? table->getComponentInChildren<V>(true) : nullptr;
        if (found == nullptr) {
            throw std::runtime_error("the table has no such part");
        }
        return *found;
    }
    // Counts direct children by their own active flag, so an inactive parent does not lower the
    // number.
    static int active(engine::GameObject& holder) {
        int n = 0;
        for (std::size_t i = 0; i < holder.childCount(); ++i) {
            n += holder.child(i)->activeSelf() ? 1 : 0;
        }
        return n;
    }
    // Converts seconds to frames of 0.02 s. Adding 0.5 rounds to the nearest frame, so a quotient
    // just under a whole number loses none: 0.6 gives 30 frames.
    void run(double seconds) { s.frame(static_cast<int>(seconds / 0.02 + 0.5)); }
};

TEST(TienLenPanelsRoom, TheRoomsEventsReachEveryPanelOfTheShippedTable) {
    PanelRoom r;
    ASSERT_NE(r.table, nullptr);
    r.model<ITienLenMessageModel>()->Add("Game Start");
    r.s.frame();
    EXPECT_EQ(r.part<MobileTienLenMessageView>().mLoopListView->itemCount(), 1);

    r.push(137, std::string(R"({"Prize": 5000, "LastWinName": "Lan"})"));
    EXPECT_EQ(r.part<TienLenProgressiveView>().TxtLastWinners->text(), "Lan");

    r.push(136, std::string(R"({"Gift": {"GiftType": 1, "GiftID": "gift_heart"},
                                "senderUserKey": "p1", "receivers": ["me"]})"));
    auto& quick = r.part<MobileTienLenQuickGiftView>();
    EXPECT_EQ(PanelRoom::active(*quick.QuickGiftUse), 1);

    // The product key selects the shop item, while GiftId names the skeleton.
    protocol::PlayGiftItem gift;
    gift.ProductKey = std::string("r_rose");
    gift.GiftId = std::string("gift_rose");
    gift.SenderId = std::string("u-spec");
    gift.SenderName = std::string("Mira");
    gift.RecipientId = std::string("p1");
    r.model<common::IRoomGiftModel>()->PlayGiftItem(gift);
    r.run(0.6);
    auto& shopGifts = r.part<MobileTienLenGiftView>();
    EXPECT_TRUE(shopGifts.ListPlayerOutTable_Left[0]->gameObject().activeSelf());
    EXPECT_EQ(PanelRoom::active(*shopGifts.QuickGiftUse), 1);

    auto& panel = r.part<MobileTienlenGiftInGameView>();
    EXPECT_FALSE(panel.GiftPanel->activeSelf()) << "prepared hidden";
    // The panel is opened only after the gift from p1, so the later closing can come only from the
    // push whose sender is "me".
    r.room.Dispatcher().dispatch(ioc::EventKeyView(MobileTienlenGiftInGameView::ShowGiftPanel));
    EXPECT_TRUE(panel.GiftPanel->activeSelf());
    r.push(136, std::string(R"({"Gift": {"GiftType": 0, "GiftID": "gift_rose"},
                                "senderUserKey": "me", "receivers": ["p1"]})"));
    EXPECT_FALSE(panel.GiftPanel->activeSelf()) << "closed by the player's own gift";
}

TEST(TienLenPanelsRoom, MalformedGiftsAndStatesChangeNothing) {
    PanelRoom r;
    ASSERT_NE(r.table, nullptr);
    auto& shopGifts = r.part<MobileTienLenGiftView>();
    r.model<common::IRoomGiftModel>()->PlayGiftItem(std::nullopt);
    // Everything but the product key matches a playable gift, so the unknown product alone keeps
    // the list empty.
    protocol::PlayGiftItem unknown;
    unknown.ProductKey = std::string("no_such");
    unknown.GiftId = std::string("gift_rose");
    unknown.SenderId = std::string("u-spec");
    unknown.RecipientId = std::string("p1");
    r.model<common::IRoomGiftModel>()->PlayGiftItem(unknown);
    EXPECT_TRUE(shopGifts.normalList().empty());
    r.push(136, std::string(R"({"Gift": {"GiftType": 0, "GiftID": "gift_rose"},
                                "senderUserKey": "p1", "receivers": ["nobody"]})"));
    auto& quick = r.part<MobileTienLenQuickGiftView>();
    EXPECT_EQ(PanelRoom::active(*quick.QuickGiftUse), 0);
    // A state that is no integer reaches no gift layer.
    quick.ListGiftVO[0]->ShowStayGift(std::make_shared<ui::Sprite>());
    // The stay gift is shown beforehand to give the event something it could disturb; the payload
    // is the string "2", not the number.
    r.room.Dispatcher().dispatch(ioc::EventKeyView("tienlen_game_state_changed"),
                                 std::any(std::string("2")));
    EXPECT_TRUE(quick.ListGiftVO[0]->StayGiftObj->activeSelf());
    // Fifty frames leave time for a delayed gift to appear before the layer is counted.
    r.run(1);
    EXPECT_EQ(PanelRoom::active(*shopGifts.QuickGiftUse), 0);
}

}  // namespace
}  // namespace quorva::games::tienlen
