/*
 * Runs the dice win view against real model objects and checks the text it writes to the message
 * model's two lists, the player's own and the one for all. A fixture places the view in a UI
 * scene, hands it five models and calls Init. A test then sets the winner list, calls ShowWinInfo
 * and steps frames, because the later lines arrive over time. The functions that build single
 * lines are static and are tested without a scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "games/dice/models/DiceDealerModel.h"
#include "games/dice/models/DiceMessageModel.h"
#include "games/dice/models/DiceSettingModel.h"
#include "games/dice/models/DiceUserModel.h"
#include "games/dice/models/DiceWinModel.h"
#include "games/dice/views/MobileDiceWin/MobileDiceWinView.h"
#include "tests/platform/ui/UiScene.h"

namespace quorva::games::dice {
namespace {

using W = MobileDiceWinView;

// Zero counts as a gain: it gets the plus sign and green, and only the negative amounts here are
// red. 1500 shortens to +1.5k and -2000000 to -2M, while 700 stays whole.
TEST(MobileDiceWinView, AmountsAreSignedAndColouredByTheirSign) {
    EXPECT_EQ(W::OwnTotal(1500), "Summary\n<color=#00ff00ff>+1.5k</color>");
    EXPECT_EQ(W::PlayerLine("Ann", 0), "Ann <color=#00ff00ff>+0</color>");
    EXPECT_EQ(W::PlayerLine("Bo", -2000000), "Bo <color=#ff0000ff>-2M</color>");
    EXPECT_EQ(W::PlayerDealerLine("Cy", 700), "Dealer: Cy\n<color=#00ff00ff>+700</color>");
    EXPECT_EQ(W::HouseDealerLine(-1500), "Dealer Quorva\n<color=#ff0000ff>-1.5k</color>");
}

struct Summary : ui::testing::UiScene {
    std::shared_ptr<DiceUserModel> user = std::make_shared<DiceUserModel>();
    std::shared_ptr<DiceWinModel> wins = std::make_shared<DiceWinModel>();
    std::shared_ptr<DiceDealerModel> dealers = std::make_shared<DiceDealerModel>();
    std::shared_ptr<DiceMessageModel> messages = std::make_shared<DiceMessageModel>();
    std::shared_ptr<DiceSettingModel> setting = std::make_shared<DiceSettingModel>();
    // The base scene is constructed before the members, so canvas already exists when this
    // initializer uses it.
    W& view = box(canvas, "Win", {0, 0, 10, 10}, false).addComponent<W>();

    Summary() {
        DiceUserItem me;
        me.UserKey = std::string("me");
        user->DiceUserItem(me);
        // The 42 set here is what texts() expects back as the Index of each message row.
        setting->DiceSettingItem(std::make_shared<protocol::dice::DiceSettingItem>(
            protocol::dice::DiceSettingItem{0, 42}));
        // With both dealer items left at their defaults neither dealer gets a line, so a test that
        // wants one must replace the item.
        dealers->UpdateServerDealerItem(std::make_shared<DealerItem>());
        dealers->UpdatePlayerDealerItem(std::make_shared<DealerItem>());
        view.diceUserModel = user;
        view.diceWinModel = wins;
        view.diceDealerModel = dealers;
        view.diceMsgModel = messages;
        view.diceSettingModel = setting;
        view.Init();
    }
    // Key and name get the same string, so a row called "me" matches the user set in the
    // constructor and also yields the own summary.
    void winners(std::vector<std::pair<const char*, std::int64_t>> rows) {
        std::vector<std::shared_ptr<WinItem>> list;
        for (const auto& [who, total] : rows) {
            WinItem w;
            w.UserKey = std::string(who);
            w.UserName = std::string(who);
            w.TotalWin = total;
            list.push_back(std::make_shared<WinItem>(w));
        }
        wins->ListWinItem(std::move(list));
    }
    static std::vector<std::string> texts(const std::vector<DiceActivityItemData>& rows) {
        std::vector<std::string> out;
        for (const auto& r : rows) {
            EXPECT_EQ(r.Index, 42);
            EXPECT_EQ(r.Type, ActivityItemType::Notice);
            out.push_back(r.Message);
        }
        return out;
    }
};

// The summary and the first player line are there at once. At 60 frames a second the second line
// has come by frame 7 (0.117 s) and the third by frame 13 (0.217 s). Both dealer lines are there
// by frame 19 (0.317 s).
TEST(MobileDiceWinView, PlayerLinesRunATenthApartThenTheDealers) {
    Summary s;
    auto house = std::make_shared<DealerItem>();
    house->TotalBetAmount = 1;
    house->TotalWin = -1500;
    s.dealers->UpdateServerDealerItem(house);
    auto player = std::make_shared<DealerItem>();
    player->Userkey = std::string("d");
    // The brackets in the name must come out as entities, or the name would act as rich text like
    // the colour tags around the amount.
    player->UserName = std::string("<b>Dee</b>");
    player->DealWin = 2000;
    s.dealers->UpdatePlayerDealerItem(player);
    s.winners({{"x", -2000000}, {"me", 1500}, {"z", 0}});
    s.view.ShowWinInfo();
    EXPECT_EQ(Summary::texts(s.messages->MyList()),
              (std::vector<std::string>{"Summary\n<color=#00ff00ff>+1.5k</color>"}));
    EXPECT_EQ(s.messages->AllList().size(), 1u);
    s.frame(4);  // 0.067 s
    EXPECT_EQ(s.messages->AllList().size(), 1u);
    s.frame(3);
    EXPECT_EQ(s.messages->AllList().size(), 2u);
    s.frame(6);
    EXPECT_EQ(s.messages->AllList().size(), 3u);
    s.frame(6);
    EXPECT_EQ(Summary::texts(s.messages->AllList()),
              (std::vector<std::string>{
                  "x <color=#ff0000ff>-2M</color>", "me <color=#00ff00ff>+1.5k</color>",
                  "z <color=#00ff00ff>+0</color>",
                  "Dealer: &lt;b&gt;Dee&lt;/b&gt;\n<color=#00ff00ff>+2k</color>",
                  "Dealer Quorva\n<color=#ff0000ff>-1.5k</color>"}));
}

// The default user item matches no winner row, so no summary is written. Twelve frames are 0.2 s,
// past the tenth after which dealer lines would follow a single player line.
TEST(MobileDiceWinView, NoPlayerDealerNoHouseBetsAndASpectatorWriteOnlyPlayerLines) {
    Summary s;
    s.winners({{"x", 10}});
    s.user->DiceUserItem(DiceUserItem{});
    s.view.ShowWinInfo();
    s.frame(12);
    EXPECT_TRUE(s.messages->MyList().empty());
    EXPECT_EQ(Summary::texts(s.messages->AllList()),
              (std::vector<std::string>{"x <color=#00ff00ff>+10</color>"}));
}

// The second ShowWinInfo does not stop the first, so two routines run side by side, each with its
// own position in the list the model holds now. The first writes a, the second c; then both write
// d and both write e. b is never written, because its list was replaced before the first routine
// reached it.
TEST(MobileDiceWinView, ARoutineFollowsTheModelsCurrentList) {
    Summary s;
    s.winners({{"a", 1}, {"b", 2}});
    s.view.ShowWinInfo();
    s.winners({{"c", 3}, {"d", 4}, {"e", 5}});  // a second settlement's list
    s.view.ShowWinInfo();
    s.frame(30);
    EXPECT_EQ(Summary::texts(s.messages->AllList()),
              (std::vector<std::string>{
                  "a <color=#00ff00ff>+1</color>", "c <color=#00ff00ff>+3</color>",
                  "d <color=#00ff00ff>+4</color>", "d <color=#00ff00ff>+4</color>",
                  "e <color=#00ff00ff>+5</color>", "e <color=#00ff00ff>+5</color>"}));
}

}  // namespace
}  // namespace quorva::games::dice
