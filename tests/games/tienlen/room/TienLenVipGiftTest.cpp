/*
 * Drives VIP gifts through a whole Tien Len room, from the raw server push to the texts and sounds
 * of the panel. VipRoom registers the gift classes, publishes the shipped template and binds fake
 * settings, sounds and spine data before it opens the room, then fills the user list and asks for
 * the prefab. The test pushes gifts and steps frames with run(), which notes a line whenever the
 * panel turns from hidden to visible.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/room_views/gifts/GiftsInstall.h"
#include "common/room_views/gifts/VipGiftView.h"
#include "common/rooms/RoomUserListModel.h"
#include "platform/ui/TemplateLibrary.h"
#include "tests/common/room_views/gifts/GiftScene.h"
#include "tests/games/tienlen/room/TienLenRoomFixture.h"
#include "tests/support/ContentTheme.h"

namespace quorva::games::tienlen {
namespace {

using namespace testing;

// Reads a file from the source tree in one go. A path that can't be opened gives an empty string
// instead of an error, so a wrong path shows up later, where the text is used.
std::string shipped(const std::string& relative) {
    std::ifstream in(std::string(QUORVA_SOURCE_DIR) + "/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The arguments are pasted into the JSON unescaped, so they must hold no quotes or backslashes.
std::string vipGift(const std::string& gift, const std::string& from, const std::string& to) {
    return R"({"Gift": {"GiftType": 2, "GiftID": ")" + gift + R"(", "VipOnly": true},
              "senderUserKey": ")" +
           from + R"(", "receivers": [")" + to + R"("]})";
}

protocol::UserItem member(std::string key, std::string name) {
    protocol::UserItem u;
    u.UserKey = std::move(key);
    u.UserName = std::move(name);
    return u;
}

// The room's gift events reach the shipped VIP panel, which the room's
// view description adds: shown one after the other with their names, a
// gift naming a stranger dropped, and nothing kept while the switch is off.
struct VipRoom : TienLenRoom {
    std::shared_ptr<common::testing::GiftSettings> settings =
        std::make_shared<common::testing::GiftSettings>();
    std::shared_ptr<common::testing::SubSounds> sounds =
        std::make_shared<common::testing::SubSounds>();
    std::shared_ptr<common::testing::FakeSpine> spine =
        std::make_shared<common::testing::FakeSpine>();
    // Stays null when the prefab was not made, so a test has to check it before calling run().
    common::VipGiftView* view = nullptr;
    std::vector<std::string> shown;

    VipRoom() {
        common::RegisterRoomGiftClasses(s.setup->classes());
        ui::TemplateLibrary library;
        library.setTheme(::quorva::testing::contentTheme(QUORVA_SOURCE_DIR "/content"));
        EXPECT_EQ(library.add(shipped(
                      "content/packs/common/templates/RoomView/Prefabs/VipGiftPrefab.prefab.json")),
                  "");
        library.publish(*resources, "Rooms/");
        // Bound in the main context before open(), so the fakes are in place when the room is
        // built.
        auto& in = s.main.Context()->injector();
        in.bindCrossContextValue<common::ISettingModel>(settings);
        in.bindCrossContextValue<common::ISoundModel>(sounds);
        in.bindCrossContextValue<common::ISpineModel>(spine);
        for (const char* gift : {"vip_crown", "vip_fireworks"}) {
            spine->skeletons[gift] = shipped(std::string("content/packs/common/skeletons/") + gift +
                                             "_SkeletonData.json");
        }
        open();
        // The second name carries mark-up on purpose, to show what reaches the panel's texts.
        get<common::IRoomUserListModel>(room)->Users(
            {member("me", "Me"), member("p1", "<i>player1</i>")});
        room.Dispatcher().dispatch(common::PrefabEvent::ADD_ITEM,
                                   screen("VipGiftPrefab", "VipGiftPrefab"));
        s.frame();
        if (auto* made = prefabs(room).Prefab("VipGiftPrefab")) {
            view = made->getComponent<common::VipGiftView>();
        }
    }
    void gift(const std::string& giftId, const std::string& from, const std::string& to) {
        push(136, vipGift(giftId, from, to));
    }
    // Frames of 20 ms for the given seconds, noting each new show.
    void run(double seconds) {
        // Starting from the current state keeps a panel that is already open from counting as a
        // new show.
        bool was = view->Panel->activeSelf();
        for (int i = 0; i < static_cast<int>(seconds / 0.02); ++i) {
            s.frame();
            const bool on = view->Panel->activeSelf();
            // Notes only the change from hidden to visible. Two gifts would merge into one entry
            // if the panel were not hidden at the end of at least one frame between them.
            if (on && !was) {
                shown.push_back(view->TxtReceiver->text() + " " + view->TxtSender->text());
            }
            was = on;
        }
    }
};

TEST(TienLenVipGifts, TheRoomsGiftsPlayOneAfterTheOtherAndAStrangersIsDropped) {
    VipRoom t;
    ASSERT_NE(t.view, nullptr);
    EXPECT_FALSE(t.view->Panel->activeSelf());
    t.gift("vip_crown", "p1", "me");
    t.gift("vip_crown", "stranger", "me");
    t.gift("vip_fireworks", "me", "p1");
    t.run(20);
    // The shipped texts show mark-up: the names reach them escaped.
    EXPECT_EQ(t.shown, (std::vector<std::string>{"Me Fr: &lt;i&gt;player1&lt;/i&gt;",
                                                 "&lt;i&gt;player1&lt;/i&gt; Fr: Me"}));
    // Listed in order of play. Three sounds for two shows means that sounds are not one per gift.
    EXPECT_EQ(t.sounds->sub, (std::vector<std::string>{"vip_chime", "vip_chime", "vip_boom"}));
    EXPECT_FALSE(t.view->Panel->activeSelf());

    // With the switch off the gift is not even queued, so turning the switch on again and running
    // a second adds no third show.
    t.settings->fullscreenGift = false;
    t.gift("vip_crown", "p1", "me");
    EXPECT_EQ(t.view->waiting(), 0U);
    t.settings->fullscreenGift = true;
    t.run(1);
    EXPECT_EQ(t.shown.size(), 2U);
}

}  // namespace
}  // namespace quorva::games::tienlen
