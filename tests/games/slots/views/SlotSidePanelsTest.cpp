// The jackpot strip, the spin history and the watching panels on their
// shipped templates.
#include <limits>

#include "SlotPanels.h"
#include "games/slots/views/MobileSlotSidePanels/MobileSlotHistoryView.h"
#include "games/slots/views/MobileSlotSidePanels/MobileSlotProgressiveView.h"
#include "games/slots/views/MobileSlotSidePanels/MobileSlotSpectatorView.h"
#include "games/slots/views/MobileSlotSidePanels/MobileSlotStopWatchingView.h"

namespace quorva::games::slots::testing {
namespace {

// Each test builds a prefab through a Panel fixture, gives the view its models, calls Init, then
// changes a model or calls the view and reads back texts, colours, alpha or event counts. The
// set() and add() helpers call the view's update themselves right after changing the model. Tests
// move time on with seconds() and frame(), so an animation check depends on the sum of the steps
// before it.
struct Strip : Panel {
    std::shared_ptr<SlotProgressiveModel> pools = model<SlotProgressiveModel>();
    MobileSlotProgressiveView* view = nullptr;
    std::shared_ptr<SlotModel> slot = model<SlotModel>();

    Strip() {
        auto& game = make("MobileSlotGamePrefab");
        view = game.getComponentInChildren<MobileSlotProgressiveView>(true);
        EXPECT_NE(view, nullptr);
        view->ProgressiveItem = pools->ProgressiveItem();
        view->Init();
    }
    // Starts from a copy of the current item, so fields other than the two pools keep their
    // values. Leaving out six sets that pool to 0 instead of keeping its last amount.
    void set(double five, double six = 0) {
        wire::ProgressiveItem p = *pools->ProgressiveItem();
        p.Five = five;
        p.Six = six;
        pools->Update(p);
        view->ProgressiveUpdate();
    }
    std::string pool(const engine::Ref<common::ScoreManager>& t) {
        return Panel::text(t->gameObject());
    }
    float banner() { return view->WinThunder->CGroup->alpha(); }
};

TEST(SlotJackpot, PoolsCountFromWhatTheyShowToTheWholeNumber) {
    Strip s;
    s.set(1234.9, 500);
    // The count is still running at 0.25 s and must be over by 0.75 s. The final text drops the
    // fraction: 1234.9 reads 1,234, not 1,235.
    s.seconds(0.25);
    const std::string halfway = s.pool(s.view->Thunder_5);
    EXPECT_NE(halfway, " 1,234");  // counting up from 0
    s.seconds(0.5);
    EXPECT_EQ(s.pool(s.view->Thunder_5), " 1,234");
    EXPECT_EQ(s.pool(s.view->Thunder_6), " 500");
    // 1234.9 and 1234.2 share the whole number 1234, so the first pool has nothing to count, while
    // the second leaves 500 and is still short of 800 after 0.1 s.
    s.set(1234.2, 800);
    s.seconds(0.1);
    EXPECT_EQ(s.pool(s.view->Thunder_5), " 1,234");  // unchanged: no count
    EXPECT_NE(s.pool(s.view->Thunder_6), " 800");
}

TEST(SlotJackpot, PoolsThatAreNotNumbersOrBeyondRangeShowZeroOrTheLimit) {
    Strip s;
    // Converting NaN or an out-of-range double to an integer is undefined in C++, so these inputs
    // need fixed answers: infinity gives 0, while finite values beyond the range stop at the
    // nearest int64 limit.
    s.set(std::numeric_limits<double>::quiet_NaN(), 1e30);
    s.seconds(1);
    EXPECT_EQ(MobileSlotProgressiveView::PoolValue(std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(MobileSlotProgressiveView::PoolValue(-1e300),
              std::numeric_limits<std::int64_t>::min());
    // Counted texts begin with a space, as " 1,234" does above, so a bare "0" is text that no
    // count wrote.
    EXPECT_EQ(s.pool(s.view->Thunder_5), "0");  // a count to 0 from 0 writes nothing
    EXPECT_EQ(MobileSlotProgressiveView::PoolValue(1e30), std::numeric_limits<std::int64_t>::max());
}

TEST(SlotJackpot, ASecondWinRestartsTheBanner) {
    Strip s;
    wire::ProgressiveWinItem first;
    first.UserName = "Tuan <VIP>";
    first.WinType = 7;
    first.Amount = 5000000;
    s.view->ProgressiveWin(first);
    s.seconds(1.1);
    EXPECT_FLOAT_EQ(s.banner(), 1.0f);
    EXPECT_EQ(s.view->WinThunder->TxtName->text(), "Tuan &lt;VIP&gt;");
    // The first banner is 4.1 s old when the second win arrives. A 5 s timer left over from it
    // would run out 0.9 s later, so full alpha 4.5 s after the second win shows that the time was
    // restarted.
    s.seconds(3);
    wire::ProgressiveWinItem second;
    second.UserName = "Mira";
    second.WinType = 9;
    second.Amount = 25000000;
    s.view->ProgressiveWin(second);
    s.frame();
    EXPECT_LT(s.banner(), 0.1f);  // fades in again from transparent
    EXPECT_EQ(s.view->WinThunder->TxtIndex->text(), "9");
    s.seconds(4.5);
    EXPECT_FLOAT_EQ(s.banner(), 1.0f);  // a fresh 5 s
    s.seconds(2);
    EXPECT_FLOAT_EQ(s.banner(), 0.0f);
}

// The view gets its own empty history, so row counts start from zero in each test. X3 is chosen
// after Init, and the bets expected below are read under it.
struct History : Panel {
    std::shared_ptr<SlotHistoryModel> history = std::make_shared<SlotHistoryModel>();
    std::shared_ptr<SlotModel> slot = model<SlotModel>();
    MobileSlotHistoryView* view = nullptr;

    History() {
        auto& game = make("MobileSlotGamePrefab");
        view = game.getComponentInChildren<MobileSlotHistoryView>(true);
        EXPECT_NE(view, nullptr);
        view->historyModel = history;
        view->slotModel = slot;
        view->Init();
        slot->PayType(PayTypes::X3);
    }
    // Fills the three records a row needs: machine, spin and user. Win fields stay unset, and
    // tests add wins or reset one record from here.
    static wire::HistoryItem spin(const std::string& machine, int count = 12) {
        wire::HistoryItem item;
        wire::MachineItem m;
        m.MachineId = machine;
        m.SpinCount = count;
        m.BetAmountPerLine = 1000;
        item.MachineItem = m;
        item.SpinItem = wire::SpinItem{};
        wire::SlotUserItem u;
        u.UserName = "guest-local";
        u.Credit = 4850000;
        item.SlotUserItem = u;
        return item;
    }
    // Updates the view after each single add, so eleven spins mean eleven updates, each with one
    // new item.
    void add(wire::HistoryItem item) {
        history->Add(std::move(item));
        view->HistoryUpdate();
    }
    std::size_t rows() const { return view->myScroller->childCount(); }
    // k must be below rows() and the child must carry a HistoryVO, since the result is
    // dereferenced at once.
    HistoryVO& row(std::size_t k) { return *view->myScroller->child(k)->getComponent<HistoryVO>(); }
};

TEST(SlotHistory, TheEleventhSpinReusesTheLowestRowAndColoursAlternateInWritingOrder) {
    History h;
    for (int k = 1; k <= 11; ++k) {
        h.add(History::spin(std::to_string(k)));
    }
    // Ten rows is the cap: row 0 holds spin 11 and row 9 spin 2, so spin 1 is gone. The < in the
    // search text begins the closing tag and makes the number match whole.
    ASSERT_EQ(h.rows(), 10u);
    EXPECT_NE(h.row(0).Txt->text().find("#11"), std::string::npos);
    EXPECT_NE(h.row(9).Txt->text().find("#2<"), std::string::npos);
    // Written 1..11: odd ones white, even ones light blue; the 11th is white.
    EXPECT_EQ(h.row(0).Img->color(), ui::Color::white());
    EXPECT_EQ(h.row(1).Img->color(), MobileSlotHistoryView::kLightBlue);
}

TEST(SlotHistory, ARowListsTheBetThePaysAndThePlayer) {
    History h;
    auto item = History::spin("1207");
    wire::WinItem bonus;
    bonus.Amount = 500;
    item.BonusWinItem = bonus;
    wire::WinItem a;
    a.LineNum = 3;
    a.Amount = 100;
    wire::WinItem b;
    b.LineNum = 7;
    b.Amount = 200;
    item.LineWinList = std::vector<wire::WinItem>{a, b};
    // A scatter record with default values adds no line. The win is the sum of the listed pays:
    // 500 + 100 + 200 = 800.
    item.ScatterWinItem = wire::WinItem{};
    EXPECT_EQ(h.view->BuildHistoryText(item),
              "Machine <b>#1207</b>\nSpin Count: <b>12</b>\nBet: <b>90,000</b>"
              "\n - Bonus Pays: <b>500</b>\n - Line 3 Pays: <b>100</b>\n - Line 7 Pays: <b>200</b>"
              "<b>\nWin: 800</b><b>\nguest-local  4,850,000</b>");
    // The text depends on the slot model at the moment it is built: with the trigger on, the same
    // item lists no pays and its win reads 0.
    h.slot->CheckTriggerBonus(true);
    EXPECT_EQ(h.view->BuildHistoryText(item),
              "Machine <b>#1207</b>\nSpin Count: <b>12</b>\nBet: <b>90,000</b>"
              "\n <color=#FF0000>* Bonus Trigger *</color><b>\nWin: 0</b>"
              "<b>\nguest-local  4,850,000</b>");
}

TEST(SlotHistory, ItemsWithoutTheirRecordsAddNoRowAndServerNamesAreEscaped) {
    History h;
    h.view->HistoryUpdate();  // an empty list draws nothing
    auto noId = History::spin("");
    auto noUser = History::spin("1207");
    noUser.SlotUserItem.reset();
    auto noSpin = History::spin("1207");
    noSpin.SpinItem.reset();
    // Each item lacks one thing, the machine id, the user record or the spin record, and any one
    // of these gaps must keep the row out.
    for (auto& item : {noId, noUser, noSpin}) {
        h.add(item);
    }
    EXPECT_EQ(h.rows(), 0u);
    h.add(History::spin("<b>x"));
    ASSERT_EQ(h.rows(), 1u);
    EXPECT_NE(h.row(0).Txt->text().find("#&lt;b&gt;x"), std::string::npos);
}

TEST(SlotWatching, TheBannerAsksOnceAndThePromptAtEveryPress) {
    Panel p;
    auto slot = p.model<SlotModel>();
    wire::MachineItem machine;
    machine.MachineId = "3301";
    // Inserted raw, this closing tag would end the red colour early, so the expected text holds it
    // escaped.
    machine.UserName = "Mira</color>";
    slot->SetMachineItem(machine);
    auto& banner = *p.make("SlotSpectatorPrefab").getComponent<MobileSlotSpectatorView>();
    banner.slotModel = slot;
    banner.roomSoundModel = p.sounds;
    banner.Init();
    EXPECT_EQ(banner.TxtWatching->text(),
              "You are watching machine <color=Yellow>#3301</color> - <color=Red>Mira&lt;/"
              "color&gt;</color> is playing");
    Heard<void> returned(banner.viewDispatcher(), MobileSlotSpectatorView::STOP_WATCHING_CLICK);
    banner.BtnReturn->press();
    banner.BtnReturn->press();
    EXPECT_EQ(returned.count, 1);

    auto& prompt = *p.make("SlotStopWatchingPrefab").getComponent<MobileSlotStopWatchingView>();
    prompt.roomSoundModel = p.sounds;
    prompt.Init();
    Heard<void> back(prompt.viewDispatcher(), MobileSlotStopWatchingView::STOP_WATCHING_CLICK);
    prompt.BackButtton->press();
    prompt.BackButtton->press();
    EXPECT_EQ(back.count, 2);
    // Four presses give three sounds, matching the one banner event and the two prompt events.
    EXPECT_EQ(p.heard("click"), 3);
}

}  // namespace
}  // namespace quorva::games::slots::testing
