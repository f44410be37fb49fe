/*
 * Runs the registration pop-up inside a dice room and checks what it draws and what it asks of the
 * room. A test first hands a tour item to the room's model, then makes the pop-up through
 * registration(), which also runs one frame, so the texts can be read at once. Button presses and
 * dispatched events then drive it, and the outcome is read from its widgets, from the notes in
 * t.asked and from the sounds heard.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "games/dice/DiceEvent.h"
#include "games/dice/tournament/TourDiceUserRegister/TourDiceUserRegisterView.h"
#include "tests/games/dice/tournament/TourScreensFixture.h"

namespace quorva::games::dice {
namespace {

using testing::DiceTourTypeCode;
using testing::TourRoom;
using V = TourDiceUserRegisterView;
using Names = std::vector<std::string>;

// The form in which the room notes a prefab_remove event that carries this name as its text.
const std::string kClose = "prefab_remove=TourUserRegisterPrefab";

// The pop-up with every part its class names; the info line starts as "Info".
V& registration(TourRoom& t) {
    // The lambda fills the template; the reference returned belongs to the copy in the scene,
    // whose fields point at its own children.
    return t.screen<V>([](engine::GameObject& root, V& v) {
        auto button = [&root](const char* name) { return testing::part<ui::Button>(root, name); };
        auto text = [&root](const char* name) { return testing::part<ui::Text>(root, name); };
        v.BtnClose = button("Close");
        v.BackgroundButton = button("Background");
        v.BuyButton = button("Buy");
        v.TourTypeText = text("Title");
        v.ErrorText = text("Error");
        v.InfoText = text("Info");
        // A known starting text lets a test tell an untouched line from a written one.
        v.InfoText->setText("Info");
        v.CoverObj = &root.createChild("Cover");
        testing::placePrizes(root, v);
    });
}

// The base item of these tests; a test changes single fields after calling it. The prizes cover a
// number with separators (5,000,000), one without (7), and gems both present (50) and zero.
void easyTour(DiceTourItem& i) {
    i.Type = DiceTourTypeCode::Easy;
    i.FirstWinnerPrize = 5000000;
    i.SecondWinnerPrize = 2000000;
    i.ThirdWinnerPrize = 7;
    i.FirstWinnerGemPrize = 50;
    i.SecondWinnerGemPrize = 0;
    i.ThirdWinnerGemPrize = 0;
    i.IsAllowRegister = true;
    i.CostToRegister = 100000;
    i.TourCredit = 1000000;
}

TEST(TourDiceUserRegisterView, DrawsTheKindThePrizesAndThePriceOnce) {
    TourRoom t;
    t.tour(easyTour);
    auto& v = registration(t);
    EXPECT_EQ(v.TourTypeText->text(), "Register Easy Tour");
    EXPECT_EQ(v.InfoText->text(), "100,000 Coins  = 1,000,000 Tour Coins");
    EXPECT_EQ(v.TxtCoin_1->text(), "5,000,000");
    EXPECT_EQ(v.TxtCoin_3->text(), "7");
    EXPECT_EQ(v.TxtGem_1->text(), "50");
    EXPECT_TRUE(v.ObjGem_1->activeSelf());
    // A gem prize of zero leaves the text empty and hides its holder, where 50 is written and
    // shown.
    EXPECT_EQ(v.TxtGem_2->text(), "");
    EXPECT_FALSE(v.ObjGem_2->activeSelf());
    EXPECT_FALSE(v.CoverObj->activeSelf());
    EXPECT_EQ(v.ErrorText->text(), "");
    // Drawn once: a later item leaves it.
    t.tour([](DiceTourItem& i) { i.Type = DiceTourTypeCode::Killer; });
    EXPECT_EQ(v.TourTypeText->text(), "Register Easy Tour");

    // Kinds 1 and 3 have a word for the title; 5 has none, so the number itself is put in.
    for (auto [type, title] :
         {std::pair{1, "Register Free Tour"}, std::pair{3, "Register Killer Tour"},
          std::pair{5, "Register 5 Tour"}}) {
        // Each kind needs a new room and pop-up, because one that has drawn ignores later items.
        TourRoom other;
        other.tour([type = type](DiceTourItem& i) {
            easyTour(i);
            i.Type = static_cast<DiceTourTypeCode>(type);
        });
        EXPECT_EQ(registration(other).TourTypeText->text(), title);
    }
}

TEST(TourDiceUserRegisterView, ClosedRegistrationSaysSoAndBuyDoesNotReact) {
    TourRoom t;
    t.tour([](DiceTourItem& i) {
        easyTour(i);
        i.IsAllowRegister = false;
    });
    auto& v = registration(t);
    EXPECT_EQ(v.ErrorText->text(), "Registration is disabled!");
    EXPECT_EQ(v.InfoText->text(), "Info");
    // An open form answers this press with event 114 and a click; the closed one must give
    // neither.
    v.BuyButton->press();
    EXPECT_TRUE(t.asked.empty());
    EXPECT_TRUE(t.sounds->played.empty());
}

TEST(TourDiceUserRegisterMediator, BuySendsUnderACoverARefusalShowsTheTextAndBuyWorksAgain) {
    TourRoom t;
    t.tour(easyTour);
    auto& v = registration(t);
    v.BuyButton->press();
    // The note has no ":text" suffix, so the request carries no string.
    EXPECT_EQ(t.asked, Names{"114"});
    EXPECT_EQ(t.sounds->played, Names{"click"});
    EXPECT_TRUE(v.CoverObj->activeSelf());
    // The closes stay usable over the cover.
    EXPECT_TRUE(v.BtnClose->isInteractable());

    t.room.Dispatcher().dispatch(DiceEvent::TOUR_REGISTER_FAIL, "<b>You are already registered.");
    EXPECT_FALSE(v.CoverObj->activeSelf());
    EXPECT_EQ(v.ErrorText->text(), "<b>You are already registered.");
    // With rich text off the tag shows as plain characters, so a message cannot restyle the line.
    EXPECT_FALSE(v.ErrorText->richText());

    t.asked.clear();
    bool clearedFirst = false;
    // This listener runs while 114 is being dispatched, so it sees the error line at the moment of
    // sending. The old refusal must be gone by then: clearing it afterwards would also wipe a
    // refusal that arrived during the dispatch.
    t.room.Dispatcher().addListener(114, [&] { clearedFirst = v.ErrorText->text().empty(); });
    v.BuyButton->press();
    EXPECT_TRUE(clearedFirst);
    EXPECT_EQ(t.asked, Names{"114"});
    // A refusal without a text leaves the line empty.
    t.room.Dispatcher().dispatch("tour_register_fail");
    EXPECT_EQ(v.ErrorText->text(), "");
    EXPECT_FALSE(v.CoverObj->activeSelf());
    // A refusal never closes the pop-up.
    EXPECT_EQ(t.asked, Names{"114"});
}

TEST(TourDiceUserRegisterMediator, SuccessCloseAndBackgroundEachRemoveThePopUp) {
    struct Row {
        const char* name;
        std::function<void(TourRoom&, V&)> act;
    };
    const Row rows[] = {
        {"success",
         [](TourRoom& t, V& v) {
             v.BuyButton->press();
             // Drops the note of the purchase, so the comparison below sees only what the success
             // event causes.
             t.asked.clear();
             t.room.Dispatcher().dispatch(DiceEvent::TOUR_REGISTER_SUCCESS, std::string());
         }},
        {"close", [](TourRoom&, V& v) { v.BtnClose->press(); }},
        {"background", [](TourRoom&, V& v) { v.BackgroundButton->press(); }},
    };
    for (const Row& r : rows) {
        TourRoom t;
        t.tour(easyTour);
        auto& v = registration(t);
        r.act(t, v);
        EXPECT_EQ(t.asked, Names{kClose}) << r.name;
        // In the success row this click comes from the press on Buy.
        EXPECT_EQ(t.sounds->played.back(), "click") << r.name;
    }
}

TEST(TourDiceUserRegisterView, ACoverWithoutAnAnswerGoesAfterTwentySeconds) {
    TourRoom t;
    t.tour(easyTour);
    auto& v = registration(t);
    v.BuyButton->press();
    // A frame is 20 ms here: 995 frames stop just short of the limit, and the ten after them reach
    // 20.1 s.
    t.s.frame(995);  // 19.9 s
    EXPECT_TRUE(v.CoverObj->activeSelf());
    t.s.frame(10);
    EXPECT_FALSE(v.CoverObj->activeSelf());
    EXPECT_EQ(v.ErrorText->text(), "No answer from the server.");
    // An answer in time stops the limit.
    v.BuyButton->press();
    t.room.Dispatcher().dispatch(DiceEvent::TOUR_REGISTER_FAIL, std::string("Try later."));
    // 22 s pass, longer than the limit, so a countdown still running would have replaced the
    // refusal's text.
    t.s.frame(1100);
    EXPECT_EQ(v.ErrorText->text(), "Try later.");
}

}  // namespace
}  // namespace quorva::games::dice
