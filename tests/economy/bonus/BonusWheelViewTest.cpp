/*
 * Builds the bonus wheel and the lobby button from code and checks what they show. The views get a
 * real state machine and real models but no commands or server, so a test plays the part of both:
 * it fires the triggers, stores the result and tells the wheel where to stop. Frames are then run
 * by hand until the turn is over, and the test reads texts, active marks, toasts and sounds. Views
 * must have their references and models set before Init is called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/bank/BankModel.h"
#include "economy/bonus/BonusModel.h"
#include "economy/bonus/BonusStateMachine.h"
#include "economy/bonus/TimerBonusModel.h"
#include "economy/bonus/views/BonusButtonView.h"
#include "economy/bonus/views/BonusScreens.h"
#include "economy/bonus/views/BonusView.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/HeardSounds.h"

namespace quorva::economy::testing {
namespace {

using S = BonusStates;
using T = BonusTrigger;

// Builds the prize as an object, without the JSON that the server tests go through. Key and slug
// are taken by value and moved in.
protocol::BonusPrizeItem prize(std::string key, std::int64_t amount, std::string slug) {
    protocol::BonusPrizeItem p;
    p.Key = std::move(key);
    p.Prize = amount;
    protocol::CurrencyTypeItem c;
    c.Slug = std::move(slug);
    p.CurrencyTypeItem = c;
    return p;
}

// The wheel made in code from its parts: a segment template with its three
// icons, the buttons and texts, the win marks; the machine alone (no commands),
// the prize model, a bank and the sounds it plays.
struct Wheel {
    // The clock comes first because the scene refers to it, and the root comes from the scene, so
    // these members must keep their order.
    engine::ManualClock clock;
    engine::Scene scene{clock};
    engine::GameObject& root = scene.createObject("BonusPrefab");
    std::shared_ptr<BonusStateMachine> machine = std::make_shared<BonusStateMachine>();
    std::shared_ptr<BonusModel> model = std::make_shared<BonusModel>();
    std::shared_ptr<BankModel> bank = std::make_shared<BankModel>();
    std::shared_ptr<quorva::testing::HeardSounds> sounds =
        std::make_shared<quorva::testing::HeardSounds>();
    std::vector<std::string> toasts;
    // Points to a component that the root object holds; it is set in the constructor and not owned
    // here.
    BonusView* view = nullptr;

    engine::GameObject& object(engine::GameObject& parent, const char* name) {
        auto& o = parent.createChild(name);
        o.addComponent<ui::RectTransform>();
        return o;
    }
    template <class C>
    C& child(engine::GameObject& parent, const char* name) {
        return object(parent, name).addComponent<C>();
    }

    // Builds the whole wheel in one go: models first, then the object tree, then the view's
    // references, and Init last. The defaults give exactly the coins that the quick spin costs.
    explicit Wheel(std::vector<protocol::BonusPrizeItem> prizes, std::int64_t coins = 1000,
                   std::string currency = "Coin") {
        // Copies of the segment template remap their references through the registry.
        RegisterBonusClasses(ui::ClassRegistry::global());
        root.addComponent<ui::RectTransform>();
        protocol::BonusSettingItem setting;
        setting.id = std::string("w");
        // The markup in the name is there to show that the title escapes it.
        setting.Name = std::string("<b>Big</b>");
        setting.Cost = 1000;
        protocol::CurrencyTypeItem c;
        c.Slug = std::move(currency);
        setting.CurrencyTypeItem = c;
        model->SettingItem(setting);
        // The prizes must be in the model before Init, since the tests expect one segment for each
        // of them as soon as the wheel is built.
        model->ADD(prizes);
        protocol::BankItem b;
        b.Coin = coins;
        // Nine gems are far below the cost of 1000, so a check in gems fails even when the coins
        // suffice.
        b.Gem = 9;
        bank->BankItem(b);

        auto& v = root.addComponent<BonusView>();
        view = &v;
        auto& rotor = object(root, "Rotor");
        auto& parts = object(rotor, "Parts");
        auto& segment = object(parts, "Segment");
        auto& part = segment.addComponent<WheelPart>();
        part.TxtValue = child<ui::Text>(segment, "TxtValue");
        part.ImgCoin = child<ui::Image>(segment, "ImgCoin");
        part.ImgGem = child<ui::Image>(segment, "ImgGem");
        part.ImgEmpty = child<ui::Image>(segment, "ImgEmpty");
        part.GemParticle = object(segment, "GemParticle");
        v.wheelToRotate = rotor;
        v.wheelPartsParent = parts;
        // The template lies in the same parent as the segments made from it, which is why a test
        // also checks that it stays hidden.
        v.WheelPartPrefab = part;
        v.TxtWheelName = child<ui::Text>(root, "TxtWheelName");
        v.SpinButton = child<ui::Button>(root, "SpinButton");
        v.TimmerText = child<ui::Text>(root, "TimmerText");
        v.BtnQuickSpin = child<ui::Button>(root, "BtnQuickSpin");
        v.TxtQuickSpinValue = child<ui::Text>(root, "TxtQuickSpinValue");
        v.ImgQuickSpinCoin = object(root, "ImgQuickSpinCoin");
        v.ImgQuickSpinGem = object(root, "ImgQuickSpinGem");
        v.CloseButton = child<ui::Button>(root, "CloseButton");
        v.WinText = child<ui::Text>(root, "WinText");
        v.GemObj = object(root, "GemObj");
        v.CoinObj = object(root, "CoinObj");
        // Both marks start hidden, so a mark found active after a spin was switched on by that
        // spin.
        v.GemObj->setActive(false);  // as the template has them
        v.CoinObj->setActive(false);
        // A short turn of 2 s, matched to the frames that spin runs; a longer one would need more
        // frames there.
        v.duration = 2;
        v.BSM = machine;
        v.bonusModel = model;
        v.bankModel = bank;
        v.soundModel = sounds;
        // The listener captures this, so the wheel must stay where it was built and must not be
        // copied or moved.
        v.viewDispatcher().addListener(BonusView::QUICK_MESSAGE,
                                       [this](const std::string& t) { toasts.push_back(t); });
        v.Init();
    }

    // Works on a new machine only, because the first triggers are not taken in a later state. Any
    // target other than bonus_waiting leads to bonus_ready.
    void to(S state) {
        for (T step : {T::state_status, T::state_status_waiting, T::state_status_success}) {
            machine->StateFire(step);
        }
        machine->StateFire(state == S::bonus_waiting ? T::state_bonus_waiting
                                                     : T::state_bonus_ready);
    }
    // A spin asked for, answered (a result, or a failure), stopped and run out.
    void spin(const std::optional<std::string>& winKey, std::int64_t win) {
        to(S::bonus_ready);
        // The click comes while the machine is still in bonus_ready, as the view ignores it in
        // other states. With no command to do it, the test then fires state_spin_waiting itself.
        view->OnClickSpinNow();
        machine->StateFire(T::state_spin_waiting);
        if (winKey) {
            protocol::BonusSpinItem s;
            s.WinKey = *winKey;
            s.WinPrize = win;
            // The result is stored before the success is fired and before the stop, because the
            // index passed to StopSpin is looked up from its key.
            model->BonusSpinItem(s);
            machine->StateFire(T::state_spin_success);
            view->StopSpin(model->GetWinIndex());
        } else {
            machine->StateFire(T::state_spin_error);
            // There is no won prize to look up, so the wheel is stopped at index 0.
            view->StopSpin(0);
        }
        // 50 frames of 0.05 s make 2.5 s, enough for the 2 s turn to end and the prize to be
        // presented.
        engine::runFrames(scene, clock, 0.05, 50);
    }
    bool played(const std::string& name) const {
        return std::find(sounds->played.begin(), sounds->played.end(), name) !=
               sounds->played.end();
    }
    float angle() const { return view->wheelToRotate->localEulerAngles().z; }
};

// Covers the cases that a segment tells apart: coin and gem, a slug in another case ("Gem"), a
// prize of zero, and a currency without an icon ("ruby"). The order fixes the indexes that the
// rows below use.
std::vector<protocol::BonusPrizeItem> eight() {
    return {prize("c1", 1000, "coin"),   prize("g5", 5, "gem"),        prize("zero", 0, "coin"),
            prize("c25", 25000, "coin"), prize("g10", 10, "Gem"),      prize("x", 7, "ruby"),
            prize("g2", 2, "gem"),       prize("c100", 100000, "coin")};
}

TEST(BonusWheelView, BuildsOneSegmentPerPrizeWithItsIconAndAmount) {
    Wheel w(eight());
    ASSERT_EQ(w.view->WheelPartList.size(), 8u);
    EXPECT_EQ(w.view->TxtWheelName->text(), " &lt;b&gt;Big&lt;/b&gt;") << "escaped";
    struct Row {
        std::size_t index;
        const char* shown;  // the icon shown, or none
        const char* amount;
        float angle;
    };
    // With eight prizes the angles step by −45 degrees. 1000 is written as 01k and 25000 as 25k,
    // while small amounts stay as they are. The zero prize and the unknown currency show no
    // amount.
    const std::vector<Row> rows = {
        {0, "ImgCoin", "01k", 0},    {1, "ImgGem", "5", -45},   {2, "ImgEmpty", "", -90},
        {3, "ImgCoin", "25k", -135}, {4, "ImgGem", "10", -180}, {5, nullptr, "", -225},
    };
    for (const auto& row : rows) {
        auto* part = w.view->WheelPartList[row.index].get();
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->TxtValue->text(), row.amount) << row.index;
        EXPECT_FLOAT_EQ(part->gameObject().localEulerAngles().z, row.angle) << row.index;
        // The reference to the shown icon is null when no icon fits, and it is compared as "none".
        const auto* current = part->CurrentTypeObject.get();
        EXPECT_EQ(current ? current->name() : std::string("none"), row.shown ? row.shown : "none")
            << row.index << ": an unknown currency shows no icon";
    }
    EXPECT_FALSE(w.view->WheelPartPrefab->gameObject().activeSelf()) << "the template stays hidden";
}

// Enough means at least the cost: the balance equal to it passes, one below
// is refused with the toast of its currency; another currency always passes.
TEST(BonusWheelView, TheQuickSpinNeedsTheCostInTheSettingsCurrency) {
    const std::vector<std::tuple<const char*, std::int64_t, std::vector<std::string>>> rows = {
        {"Coin", 1000, {}},
        {"coin", 999, {"Not enough Coins"}},
        {"Gem", 1000, {"Not enough Gems"}},
        {"ruby", 0, {}},
    };
    for (const auto& [currency, coins, toasts] : rows) {
        Wheel w(eight(), coins, currency);
        // An empty toast list doubles as the expected answer: the check passes exactly when
        // nothing is to be told to the player.
        EXPECT_EQ(w.view->CheckCoinGem(), toasts.empty()) << currency << " " << coins;
        EXPECT_EQ(w.toasts, toasts) << currency << " " << coins;
    }
}

// The wheel comes to rest on the won segment and presents it: a coin or gem
// mark with the amount, the win sound (a win of 0 plays the soft one).
TEST(BonusWheelView, TheStopPresentsTheWonPrize) {
    struct Row {
        const char* key;
        std::int64_t win;
        bool coin;
        bool gem;
        const char* text;
        const char* sound;
    };
    const std::vector<Row> rows = {
        {"c25", 25000, true, false, "25,000", "slot_win"},
        {"g10", 10, false, true, "10", "slot_win"},
        {"zero", 0, true, false, "0", "click1"},
    };
    for (const auto& row : rows) {
        Wheel w(eight());
        w.spin(std::string(row.key), row.win);
        EXPECT_EQ(w.view->CoinObj->activeSelf(), row.coin) << row.key;
        EXPECT_EQ(w.view->GemObj->activeSelf(), row.gem) << row.key;
        EXPECT_EQ(w.view->WinText->text(), row.text) << row.key;
        EXPECT_TRUE(w.played(row.sound)) << row.key;
        // The start sound belongs to the click, so it is expected whatever the prize turns out to
        // be.
        EXPECT_TRUE(w.played("slot_spin_start")) << row.key;
    }
}

// A failed spin stops the wheel on its first segment and presents nothing,
// not even the result of an earlier spin that the model still holds.
TEST(BonusWheelView, AFailedSpinPresentsNothing) {
    Wheel w(eight());
    protocol::BonusSpinItem earlier;
    earlier.WinKey = std::string("c25");
    earlier.WinPrize = 25000;
    // The old result stays in the model through the failed spin. Were the stop to present whatever
    // the model holds, 25,000 would show up here.
    w.model->BonusSpinItem(earlier);
    w.spin(std::nullopt, 0);
    EXPECT_EQ(w.view->WinText->text(), "");
    EXPECT_FALSE(w.view->CoinObj->activeSelf());
    EXPECT_FALSE(w.played("slot_win"));
    // Neither the sound of a win nor that of a zero prize may play, so a failure is not taken for
    // a win of 0.
    EXPECT_FALSE(w.played("click1"));
}

TEST(BonusWheelView, ASpinClickOutsideTheReadyStateDoesNothing) {
    Wheel w(eight());
    // A countdown is running, so there is no free spin to take: the click must start neither the
    // sound nor the turn.
    w.to(S::bonus_waiting);
    w.view->OnClickSpinNow();
    EXPECT_FALSE(w.played("slot_spin_start"));
    EXPECT_FLOAT_EQ(w.angle(), 0);
}

}  // namespace
}  // namespace quorva::economy::testing

namespace quorva::economy::testing {
namespace {

// The lobby's button through a countdown: hours and minutes of what is left
// and the overlay's share of the interval, "Free Spin!" once ready, nothing
// in the other states.
TEST(BonusButtonView, FollowsTheCountdownAndTheState) {
    engine::ManualClock clock;
    engine::Scene scene{clock};
    auto& root = scene.createObject("BonusButtonPrefab");
    root.addComponent<ui::RectTransform>();
    auto& view = root.addComponent<BonusButtonView>();
    // The return type is written out because a plain lambda would deduce an object by value and
    // not the reference to the new child.
    auto make = [&](const char* name) -> engine::GameObject& {
        auto& o = root.createChild(name);
        o.addComponent<ui::RectTransform>();
        return o;
    };
    view.ClickButton = make("Button").addComponent<ui::Button>();
    view.TimmerText = make("Text").addComponent<ui::Text>();
    view.BlurCountDown = make("Fill").addComponent<ui::Image>();
    auto machine = std::make_shared<BonusStateMachine>();
    auto timer = std::make_shared<TimerBonusModel>();
    view.BSM = machine;
    view.timerModel = timer;
    view.Init();
    // The machine is still in initialize, so there is no countdown to show and the text must be
    // empty.
    view.UpdateView();
    EXPECT_EQ(view.TimmerText->text(), "") << "before the first status";

    // The machine is walked to bonus_waiting by hand; the timer has no part in it, and its values
    // are set directly below.
    for (T step : {T::state_status, T::state_status_waiting, T::state_status_success,
                   T::state_bonus_waiting}) {
        machine->StateFire(step);
    }
    timer->NextFreeSpinTimeInSec(300);
    // The fill is the time left over the 300 s interval: 240 / 300 = 0.8 and 60 / 300 = 0.2. The
    // last update of a countdown can fall below zero, and −0.5 must show as an empty overlay and
    // 00:00.
    const std::vector<std::tuple<double, std::string, float>> rows = {{300, "00:05", 1.0f},
                                                                      {240, "00:04", 0.8f},
                                                                      {60, "00:01", 0.2f},
                                                                      {0, "00:00", 0.0f},
                                                                      {-0.5, "00:00", 0.0f}};
    for (const auto& [left, text, fill] : rows) {
        timer->CurrentTime(left);
        view.UpdateView();
        EXPECT_EQ(view.TimmerText->text(), text) << left;
        // The share is a float, so it is compared within a small margin.
        EXPECT_NEAR(view.BlurCountDown->fillAmount(), fill, 1e-4) << left;
    }
    machine->StateFire(T::state_bonus_ready);
    view.UpdateView();
    // A second update in the same state must leave the text as it is.
    view.UpdateView();
    EXPECT_EQ(view.TimmerText->text(), "Free Spin!");
    machine->StateFire(T::state_spin_waiting);
    view.UpdateView();
    EXPECT_EQ(view.TimmerText->text(), "") << "while a spin runs";
    // The last countdown row left the fill at 0, and neither the ready state nor the running spin
    // changes it.
    EXPECT_NEAR(view.BlurCountDown->fillAmount(), 0.0f, 1e-4) << "the overlay keeps its last fill";
}

}  // namespace
}  // namespace quorva::economy::testing
