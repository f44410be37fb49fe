/*
 * Draws the winners screen from a finished tour's item and checks badge, totals, places and date.
 * ended() gives the base item, each row changes it, and drawn() flattens the whole screen into one
 * list that is compared in a single step. The last test opens the screen from within a state
 * change instead, where the order matters: the state switches first, the item arrives second, and
 * only the next frame draws.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "games/dice/models/IDiceStateModel.h"
#include "games/dice/tournament/TourDiceShowWinner/TourDiceShowWinnerView.h"
#include "tests/games/dice/tournament/TourScreensFixture.h"

namespace quorva::games::dice {
namespace {

using namespace std::chrono;
using testing::DiceTourTypeCode;
using testing::TourRoom;
using V = TourDiceShowWinnerView;
using Names = std::vector<std::string>;

// Every part the class names.
void parts(engine::GameObject& root, V& v) {
    {
        auto text = [&root](const char* name) { return testing::part<ui::Text>(root, name); };
        auto image = [&root](const char* name) { return testing::part<ui::Image>(root, name); };
        v.ImgFreeTour = image("Free");
        v.ImgEasyTour = image("Easy");
        v.ImgKillerTour = image("Killer");
        v.TxtTotalCoin = text("TotalCoin");
        v.TxtTotalGem = text("TotalGem");
        v.ObjTotalGem = &root.createChild("TotalGemHolder");
        testing::placePrizes(root, v);
        v.TxtWinnerName_1 = text("Name1");
        v.TxtWinnerName_2 = text("Name2");
        v.TxtWinnerName_3 = text("Name3");
        v.TimeDateStart = text("Date");
        v.BtnTourUsers = &root.createChild("Users").addComponent<ui::Button>();
    }
}

// The screen in a zone seven hours east.
V& winners(TourRoom& t) {
    // The clock and zone are set before the screen is made, because making it runs a frame and the
    // date is drawn in local time.
    t.s.clock.setUtcNow(sys_days{2024y / May / 7});
    t.s.clock.setUtcOffset(7h);
    return t.screen<V>(parts);
}

DiceUserItem winner(const char* name) {
    DiceUserItem u;
    u.UserName = std::string(name);
    return u;
}

// The third gem prize is left unset, so that place shows no gems. The sums are 1,000,000 + 500,000
// + 250,000 = 1.75M coins and 100 + 50 = 150 gems.
void ended(DiceTourItem& i) {
    i.Type = DiceTourTypeCode::Killer;
    i.FirstWinnerPrize = 1000000;
    i.SecondWinnerPrize = 500000;
    i.ThirdWinnerPrize = 250000;
    i.FirstWinnerGemPrize = 100;
    i.SecondWinnerGemPrize = 50;
    i.FirstWinnerItem = winner("Ann");
    // A name with tags shows whether names are drawn as plain characters.
    i.SecondWinnerItem = winner("<b>Bo</b>");
    i.ThirdWinnerItem = winner("Cy");
    // A date without a zone counts as UTC: 12:05 becomes 19:05 seven hours east, drawn as 7:05 PM.
    i.TourDateTime = *json::DateTime::parse("2021-03-05T12:05:00");
}

// Badges shown, then every text, then the gem holders shown.
Names drawn(const V& v) {
    Names out;
    for (const auto* b : {v.ImgFreeTour.get(), v.ImgEasyTour.get(), v.ImgKillerTour.get()}) {
        out.push_back(b->gameObject().activeSelf() ? "badge" : "-");
    }
    // After the two totals the order is coins, gems and name for each place, then the date. The
    // rows' expected lists depend on it, 19 entries in all with the badges and holders.
    for (const auto* t : {&v.TxtTotalCoin, &v.TxtTotalGem, &v.TxtCoin_1, &v.TxtGem_1,
                          &v.TxtWinnerName_1, &v.TxtCoin_2, &v.TxtGem_2, &v.TxtWinnerName_2,
                          &v.TxtCoin_3, &v.TxtGem_3, &v.TxtWinnerName_3, &v.TimeDateStart}) {
        out.push_back((*t)->text());
    }
    for (const auto* o :
         {v.ObjTotalGem.get(), v.ObjGem_1.get(), v.ObjGem_2.get(), v.ObjGem_3.get()}) {
        out.push_back(o->activeSelf() ? "gems" : "-");
    }
    return out;
}

TEST(TourDiceShowWinnerView, BadgeTotalsPlacesAndTheLocalDate) {
    struct Row {
        const char* name;
        // A plain function pointer is enough, since the rows' lambdas capture nothing.
        void (*change)(DiceTourItem&);
        Names drawn;
    };
    const Row rows[] = {
        {"three winners with gems",
         [](DiceTourItem&) {},
         {"-", "-", "badge", "1.75M", "150", "1M", "100", "Ann", "500k", "50", "<b>Bo</b>", "250k",
          "", "Cy", "Friday, 05 March 2021 7:05 PM", "gems", "gems", "gems", "-"}},
        {"no gems, a kind without a badge, a zoned date",
         [](DiceTourItem& i) {
             i.Type = static_cast<DiceTourTypeCode>(4);
             // With both prizes zero the gem total is zero too, so its text is empty and its
             // holder hidden.
             i.FirstWinnerGemPrize = i.SecondWinnerGemPrize = 0;
             // 20:05 at +08:00 is the same instant as 12:05 UTC, so the drawn date matches the
             // first row's.
             i.TourDateTime = *json::DateTime::parse("2021-03-05T20:05:00+08:00");
         },
         {"-", "-", "-", "1.75M", "", "1M", "", "Ann", "500k", "", "<b>Bo</b>", "250k", "", "Cy",
          "Friday, 05 March 2021 7:05 PM", "-", "-", "-", "-"}},
        {"two winners, the zero date",
         [](DiceTourItem& i) {
             i.Type = DiceTourTypeCode::Free;
             // A place without a winner shows "---" for the name.
             i.ThirdWinnerItem.reset();
             // Zero coins are drawn as "0", unlike zero gems, which leave the text empty. The
             // total drops to 1.5M.
             i.ThirdWinnerPrize = 0;
             // The default date is drawn as an empty text.
             i.TourDateTime = json::DateTime();
         },
         {"badge", "-", "-", "1.5M", "150", "1M", "100", "Ann", "500k", "50", "<b>Bo</b>", "0", "",
          "---", "", "gems", "gems", "gems", "-"}},
    };
    for (const Row& r : rows) {
        TourRoom t;
        t.tour([&r](DiceTourItem& i) {
            // The base comes first, so that the row's change has the last word.
            ended(i);
            r.change(i);
        });
        auto& v = winners(t);
        EXPECT_EQ(drawn(v), r.drawn) << r.name;
        EXPECT_FALSE(v.TxtWinnerName_2->richText());
    }
}

TEST(TourDiceShowWinnerMediator, OpenedByTheSwitchToStateFourteenDrawsThatItemOnce) {
    TourRoom t;
    // The screen is made while the switch is dispatched, before the item is
    // held, and starts at the next frame.
    V* v = nullptr;
    t.room.Dispatcher().addListener("state_change", [&t, &v] {
        // The state already reads 14 when the event goes out. The null check keeps a further state
        // change from making a second screen.
        if (v == nullptr && t.model<IDiceStateModel>()->GameState() == 14) {
            // Built by hand because t.screen() runs a frame, which would start the screen before
            // the item is there.
            auto tmpl = engine::GameObject::makeTemplate("Screen");
            parts(*tmpl, tmpl->addComponent<V>());
            v = t.s.scene.instantiate(*tmpl, &t.room.gameObject()).getComponent<V>();
        }
    });
    t.state(14);
    t.tour(ended);
    // The first frame after both steps; the screen starts here and finds the item.
    t.s.frame();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->TxtWinnerName_1->text(), "Ann");
    // Later items leave it.
    t.tour([](DiceTourItem& i) { i.FirstWinnerItem = winner("Zed"); });
    EXPECT_EQ(v->TxtWinnerName_1->text(), "Ann");
    // Drops whatever was noted while the screen opened, so only the press is compared.
    t.asked.clear();
    v->BtnTourUsers->press();
    EXPECT_EQ(t.asked, Names{"prefab_add=DiceTourUserListPrefab"});
    EXPECT_EQ(t.sounds->played, Names{"click"});
}

}  // namespace
}  // namespace quorva::games::dice
