// The pick-a-card, free-spin and bonus-end panels on their shipped templates:
// taps, the server's card updates, the reveal on the stepped clock, the
// start press and the counted totals.
#include <sstream>

#include "SlotPanels.h"
#include "games/slots/views/MobileSlotBonus/MobileSlotBonusCardView.h"
#include "games/slots/views/MobileSlotBonus/MobileSlotBonusEndView.h"
#include "games/slots/views/MobileSlotBonus/MobileSlotBonusView.h"
#include "platform/log/Log.h"

namespace quorva::games::slots::testing {
namespace {

using wire::BonusCardItem;

BonusCardItem card(int index, int value, bool open, bool newest = false, bool match = false) {
    BonusCardItem c;
    c.Index = index;
    c.Value = value;
    c.IsOpen = open;
    c.IsNewest = newest;
    c.IsMatch = match;
    return c;
}

// Twelve cards, the given ones open with value 10 (the newest one marked).
std::vector<BonusCardItem> deal(std::vector<int> open, int newest = 0) {
    std::vector<BonusCardItem> out;
    for (int i = 1; i <= 12; ++i) {
        const bool shown = std::find(open.begin(), open.end(), i) != open.end();
        out.push_back(card(i, shown ? 10 : 0, shown, i == newest));
    }
    return out;
}

struct Cards : Panel {
    std::shared_ptr<SlotBonusCardModel> cards = model<SlotBonusCardModel>();
    std::shared_ptr<SlotModel> slot = model<SlotModel>();
    MobileSlotBonusCardView* view = nullptr;
    std::unique_ptr<Heard<BonusCardItem>> sent;

    void open(std::vector<BonusCardItem> dealt, bool watcher = false) {
        cards->UpdateList(dealt);
        slot->IsSpectator(watcher);
        auto& root = make("BonusCardPrefab");
        view = root.getComponent<MobileSlotBonusCardView>();
        ASSERT_NE(view, nullptr);
        view->slotBonusCardModel = cards;
        view->slotModel = slot;
        view->roomSoundModel = sounds;
        sent = std::make_unique<Heard<BonusCardItem>>(view->viewDispatcher(),
                                                      MobileSlotBonusCardView::CLICK_CARD_EVENT);
        view->Init();
    }
    // A card update as the mediator passes it on.
    void update(const std::vector<BonusCardItem>& changed) {
        cards->UpdateList(changed);
        view->BonusCardUpdate();
    }
    SlotCardVO& at(int index) { return *view->CardList[static_cast<std::size_t>(index) - 1]; }
    bool dimmed(int index) { return at(index).BlurObj->activeSelf(); }
    float turn(int index) { return at(index).gameObject().localEulerAngles().y; }
};

TEST(SlotBonusCards, TapsSendOnlyForClosedCardsOfThePlayer) {
    struct Row {
        const char* what;
        bool watcher;
        std::vector<int> taps;
        int sent;
    };
    for (const Row& row : std::vector<Row>{
             {"a tap on an open card", false, {2}, 0},
             {"two taps on a closed card before the answer", false, {4, 4}, 2},
             {"a watcher's tap", true, {4}, 0},
         }) {
        SCOPED_TRACE(row.what);
        Cards c;
        c.open(deal({2}), row.watcher);
        for (int index : row.taps) {
            c.at(index).cButton->press();
        }
        EXPECT_EQ(c.sent->count, row.sent);
        if (row.sent > 0) {
            EXPECT_EQ(c.sent->last.Index, 4);
        }
    }
}

TEST(SlotBonusCards, TheSameNewestCardTwicePlaysTheSoundTwiceAndTurnsOnce) {
    Cards c;
    c.open(deal({}));
    c.update({card(3, 10, true, true)});
    c.seconds(0.1);
    EXPECT_GT(c.turn(3), 1.0f);  // turning edge-on
    c.seconds(0.4);
    EXPECT_EQ(c.at(3).cImage->sprite(), c.view->Bonus_10);
    c.update({card(3, 10, true, true)});
    c.seconds(0.1);
    EXPECT_NEAR(c.turn(3), 0.0f, 0.01f);
    EXPECT_EQ(c.heard("card_flip"), 2);
}

TEST(SlotBonusCards, APanelSetUpMidPickShowsOpenCardsAtOnceAndTurnsThemAgainAtTheReveal) {
    Cards c;
    std::vector<BonusCardItem> dealt = deal({});
    dealt[1] = card(2, 7, true);
    dealt[4] = card(5, 15, true);
    c.open(dealt);
    c.frame();
    EXPECT_EQ(c.at(2).cImage->sprite(), c.view->Bonus_7);
    EXPECT_EQ(c.at(5).cImage->sprite(), c.view->Bonus_15);
    EXPECT_FALSE(c.at(2).isOpen);
    EXPECT_NEAR(c.turn(2), 0.0f, 0.01f);
    EXPECT_EQ(c.at(1).cImage->sprite(), c.at(1).spriteDefault);
    c.update({card(2, 7, true, false, true)});
    c.seconds(0.1);
    EXPECT_GT(c.turn(2), 1.0f);
}

TEST(SlotBonusCards, TheRevealTurnsTheClosedCardsAndASecondLaterLightsOnlyTheMatches) {
    Cards c;
    c.open(deal({3, 8}));
    std::vector<BonusCardItem> reveal;
    for (int i = 1; i <= 12; ++i) {
        const bool match = i == 3 || i == 8 || i == 12;
        reveal.push_back(card(i, match ? 10 : (i % 2 ? 5 : 20), match, i == 12, match));
    }
    c.update(reveal);
    c.seconds(0.5);
    for (int i = 1; i <= 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(c.at(i).isOpen);
        EXPECT_FALSE(c.dimmed(i));
    }
    EXPECT_EQ(c.at(1).cImage->sprite(), c.view->Bonus_5);
    EXPECT_EQ(c.at(2).cImage->sprite(), c.view->Bonus_20);
    c.seconds(0.6);
    for (int i = 1; i <= 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(c.dimmed(i), !(i == 3 || i == 8 || i == 12));
    }
}

TEST(SlotBonusCards, ACardNumberWithoutACardIsLoggedAndAnUnknownValueKeepsTheBack) {
    Cards c;
    c.open(deal({}));
    std::ostringstream logged;
    log::setSink([&](log::Level, std::string_view line) { logged << line << "\n"; });
    c.update({card(13, 10, true, true, true), card(4, 99, true, true, true)});
    c.seconds(1.5);
    log::setSink({});
    EXPECT_NE(logged.str().find("no card 13 on the panel"), std::string::npos) << logged.str();
    EXPECT_EQ(c.at(4).cImage->sprite(), c.at(4).spriteDefault);
    EXPECT_FALSE(c.dimmed(4));
    EXPECT_TRUE(c.dimmed(1));
}

struct FreeSpins : Panel {
    std::shared_ptr<SlotBonusModel> bonus = model<SlotBonusModel>();
    std::shared_ptr<SlotStateModel> state = model<SlotStateModel>();
    std::shared_ptr<SlotModel> slot = model<SlotModel>();

    void give(int left, int multiplier, std::int64_t total) {
        wire::BonusItem item;
        item.FreeSpin = 5;
        item.FreeSpinLeft = left;
        item.MultiplyBy = multiplier;
        item.TotalAmount = total;
        bonus->Update(item);
    }
};

TEST(SlotFreeSpins, ThePanelShowsTheBonusAndTheStartButtonOnlyWhileWaiting) {
    FreeSpins f;
    f.give(3, 2, 24000);
    f.state->GameState(7);
    auto& view = *f.make("BonusPrefab").getComponent<MobileSlotBonusView>();
    view.slotBonusModel = f.bonus;
    view.slotStateModel = f.state;
    view.slotModel = f.slot;
    view.Init();
    f.seconds(1);
    EXPECT_EQ(view.TxtSpinLeft->text(), "3");
    EXPECT_EQ(view.TxtMultip->text(), "x2");
    EXPECT_EQ(Panel::text(view.TxtWinAmount->gameObject()), "24,000");
    EXPECT_FALSE(view.BtnStart->gameObject().activeSelf());

    f.state->GameState(6);
    view.ViewUpdate();
    ASSERT_TRUE(view.BtnStart->gameObject().activeSelf());
    Heard<void> started(view.viewDispatcher(), MobileSlotBonusView::START_FREE_SPIN);
    view.BtnStart->press();
    EXPECT_EQ(started.count, 1);
    EXPECT_FALSE(view.BtnStart->gameObject().activeSelf());

    f.give(2, 4, 90000);
    view.UpdateSpinLeft();
    f.seconds(1);
    EXPECT_EQ(view.TxtSpinLeft->text(), "2");
    EXPECT_EQ(view.TxtMultip->text(), "x2");
    EXPECT_EQ(Panel::text(view.TxtWinAmount->gameObject()), "24,000");
}

TEST(SlotFreeSpins, AWatchersStartPressDoesNothing) {
    FreeSpins f;
    f.state->GameState(6);
    f.slot->IsSpectator(true);
    auto& view = *f.make("BonusPrefab").getComponent<MobileSlotBonusView>();
    view.slotBonusModel = f.bonus;
    view.slotStateModel = f.state;
    view.slotModel = f.slot;
    view.Init();
    Heard<void> started(view.viewDispatcher(), MobileSlotBonusView::START_FREE_SPIN);
    view.BtnStart->press();
    EXPECT_EQ(started.count, 0);
    EXPECT_TRUE(view.BtnStart->gameObject().activeSelf());
}

TEST(SlotFreeSpins, TheBonusEndCountsToTheLastTotal) {
    FreeSpins f;
    f.give(0, 2, 160000);
    auto& view = *f.make("BonusEndPrefab").getComponent<MobileSlotBonusEndView>();
    view.slotBonusModel = f.bonus;
    view.UpdateView();
    f.give(0, 2, 480000);
    view.UpdateView();
    f.seconds(1);
    EXPECT_EQ(Panel::text(view.TxtMoney->gameObject()), "480,000");
}

}  // namespace
}  // namespace quorva::games::slots::testing
