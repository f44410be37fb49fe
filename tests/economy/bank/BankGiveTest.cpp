/*
 * Tests the give dialog on its own, with a real bank model and target but no bank module or
 * server. `Dialog` builds the controls in code, hooks them to a BankGiveView and gathers the
 * transfers and close requests it raises. The tests then press buttons or call the click methods,
 * and read the slider, the texts and the gathered transfers. Two limits recur: coins need a bank
 * of at least 4,000,000,000, and gems can be given only from what lies above 50.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/bank/BankGiveModel.h"
#include "economy/bank/BankModel.h"
#include "economy/bank/views/BankGiveView.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RectTransform.h"

namespace quorva::economy::testing {
namespace {

using V = BankGiveView;

// The give dialog made in code: its controls, the bank it reads and the
// transfers it raises.
struct Dialog {
    engine::ManualClock clock;
    engine::Scene scene{clock};
    engine::GameObject& root = scene.createObject("BankGivePrefab");
    std::shared_ptr<BankModel> bank = std::make_shared<BankModel>();
    std::shared_ptr<BankGiveModel> target = std::make_shared<BankGiveModel>();
    std::vector<protocol::TransferItem> sent;
    int closes = 0;
    V* view = nullptr;

    template <class C>
    C& child(const char* name) {
        auto& o = root.createChild(name);
        o.addComponent<ui::RectTransform>();
        return o.addComponent<C>();
    }
    engine::GameObject& object(const char* name) {
        auto& o = root.createChild(name);
        o.addComponent<ui::RectTransform>();
        return o;
    }

    // Init comes last, once the controls, both models and the listeners are in place, because the
    // tests read the opened dialog straight after construction.
    Dialog(std::int64_t coin, std::int32_t gem, std::string name = "Mira") {
        root.addComponent<ui::RectTransform>();
        protocol::BankItem b;
        b.Coin = coin;
        b.Gem = gem;
        bank->BankItem(b);
        protocol::UserItem u;
        u.UserKey = std::string("u-2");
        u.UserName = std::move(name);
        target->Target(u);
        auto& v = root.addComponent<V>();
        view = &v;
        v.BtnBG = child<ui::Button>("BtnBG");
        v.BtnClose = child<ui::Button>("BtnClose");
        v.TxtTittle = child<ui::Text>("TxtTittle");
        v.BtnTab = child<ui::Button>("BtnTab");
        v.Coin = object("Coin");
        v.Gem = object("Gem");
        v.Tab = object("Tab");
        v.TxtCoinDetail = object("TxtCoinDetail");
        v.TxtGemDetail = object("TxtGemDetail");
        v.TxtValue = child<ui::Text>("TxtValue");
        v.mSlider = child<ui::Slider>("mSlider");
        v.BtnMinus = child<ui::Button>("BtnMinus");
        v.BtnPlus = child<ui::Button>("BtnPlus");
        v.BtnSend = child<ui::Button>("BtnSend");
        // Puts the gem header 100 to the right, so the tab marker has a distance to travel.
        v.Gem->setPosition({100, 0, 0});
        v.bankModel = bank;
        v.bankGiveModel = target;
        // Copies the transfer out of the event, so the test does not depend on how long the event
        // lives.
        v.viewDispatcher().addListener(V::BANK_EVENT_GIVE, [this](const ioc::Event& e) {
            sent.push_back(*e.dataAs<protocol::TransferItem>());
        });
        v.viewDispatcher().addListener(V::BANK_EVENT_GIVE_CLOSE, [this] { ++closes; });
        v.Init();
    }

    ui::Slider& slider() { return *view->mSlider; }
    // True only when all four controls can be used; a false result says that at least one is off,
    // not which.
    bool usable() const {
        return view->mSlider->interactable() && view->BtnSend->interactable() &&
               view->BtnPlus->interactable() && view->BtnMinus->interactable();
    }
    std::string shown() const { return view->TxtValue->text(); }
};

struct Range {
    const char* name;
    std::int64_t coin;
    std::int32_t gem;
    bool gemTab;
    bool usable;
    // These are compared exactly, which works because 2e8, 6e8 and 1e9 have few enough significant
    // bits to be held by a float without rounding.
    float min, max, value;
    const char* shown;
};

TEST(BankGiveView, OpensEachTabWithItsRangeFromTheBank) {
    // Coins run from 200,000,000 to 1,000,000,000 and start in the middle, at 600,000,000. The gem
    // maximum is the bank less 50, capped at 1,000, and the start is (1 + maximum) / 2 rounded
    // down: 551 gems give 501 and 251, while 1,050 give 1,000 and 500. With 50 gems or fewer the
    // tab is disabled and the slider is pinned at 1.
    const std::vector<Range> rows = {
        {"coins enough", 4'000'000'000, 0, false, true, 2e8f, 1e9f, 6e8f, "600,000,000"},
        {"one coin short", 3'999'999'999, 0, false, false, 0, 1, 0, ""},
        {"51 gems", 0, 51, true, true, 1, 1, 1, "1"},
        {"50 gems", 0, 50, true, false, 1, 1, 1, "1"},
        {"no gems", 0, 0, true, false, 1, 1, 1, "1"},
        {"negative gems", 0, -20, true, false, 1, 1, 1, "1"},
        {"551 gems", 0, 551, true, true, 1, 501, 251, "251"},
        {"1,050 gems", 0, 1050, true, true, 1, 1000, 500, "500"},
        {"many gems", 0, 2'000'000'000, true, true, 1, 1000, 500, "500"},
    };
    for (const auto& r : rows) {
        Dialog d(r.coin, r.gem);
        // The dialog opens on the coin tab, so one click reaches the gems.
        if (r.gemTab) {
            d.view->BtnTab->onClick();
        }
        EXPECT_EQ(d.usable(), r.usable) << r.name;
        EXPECT_EQ(d.slider().minValue(), r.min) << r.name;
        EXPECT_EQ(d.slider().maxValue(), r.max) << r.name;
        EXPECT_EQ(d.slider().value(), r.value) << r.name;
        EXPECT_EQ(d.shown(), r.shown) << r.name;
        // Each hint belongs to its own tab and shows only while that tab is disabled, so the two
        // are never up together.
        EXPECT_EQ(d.view->TxtCoinDetail->activeSelf(), !r.gemTab && !r.usable) << r.name;
        EXPECT_EQ(d.view->TxtGemDetail->activeSelf(), r.gemTab && !r.usable) << r.name;
    }
}

// A step is a tenth of the maximum, not of the span: 600,000,000 plus 100,000,000 gives
// 700,000,000. Four more steps would reach 1,100,000,000 and stop at the maximum; nine steps down
// from there would reach 100,000,000 and stop at the minimum, 200,000,000.
TEST(BankGiveView, PlusAndMinusStepByATenthAndStopAtTheEnds) {
    Dialog d(5'000'000'000, 600);
    d.view->BtnPlus->onClick();
    EXPECT_EQ(d.shown(), "700,000,000");
    for (int i = 0; i < 4; ++i) {
        d.view->BtnPlus->onClick();
    }
    EXPECT_EQ(d.view->giveValue, 1'000'000'000);
    for (int i = 0; i < 9; ++i) {
        d.view->BtnMinus->onClick();
    }
    EXPECT_EQ(d.view->giveValue, 200'000'000);

    d.view->BtnTab->onClick();  // gems: 1 to 550, 275
    EXPECT_EQ(d.view->giveValue, 275);
    // The gem maximum is 600 - 50 = 550, so a step is 55 and 275 becomes 330.
    d.view->BtnPlus->onClick();
    EXPECT_EQ(d.view->giveValue, 330);
}

TEST(BankGiveView, SwitchingBackRestoresTheCoinTab) {
    Dialog rich(5'000'000'000, 600);
    rich.view->BtnTab->onClick();
    rich.view->BtnTab->onClick();
    EXPECT_EQ(rich.view->currencyType, protocol::CurrencyCode::Coin);
    EXPECT_TRUE(rich.usable());
    EXPECT_EQ(rich.slider().maxValue(), 1e9f);
    EXPECT_EQ(rich.shown(), "600,000,000");

    // Here only the gem tab is usable, so switching has to enable the controls on the way there
    // and disable them again on the way back.
    Dialog poor(1000, 600);
    poor.view->BtnTab->onClick();
    EXPECT_TRUE(poor.usable());
    poor.view->BtnTab->onClick();
    EXPECT_FALSE(poor.usable());
    EXPECT_TRUE(poor.view->TxtCoinDetail->activeSelf());
    EXPECT_FALSE(poor.view->TxtGemDetail->activeSelf());
}

TEST(BankGiveView, TheTabMarkerSlidesToTheChosenHeader) {
    Dialog d(5'000'000'000, 600);
    d.view->BtnTab->onClick();
    // Five frames of 0.02 seconds must leave the marker between the headers; eight more, 0.26
    // seconds in total, must bring it exactly to the gem header.
    engine::runFrames(d.scene, d.clock, 0.02, 5);
    const float halfway = d.view->Tab->position().x;
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 100.0f);
    engine::runFrames(d.scene, d.clock, 0.02, 8);
    EXPECT_FLOAT_EQ(d.view->Tab->position().x, 100.0f);
}

TEST(BankGiveView, SendCarriesOnlyTheShownTabsAmountWhenItIsInRange) {
    Dialog d(5'000'000'000, 600);
    d.view->BtnSend->onClick();
    d.view->BtnTab->onClick();
    d.view->BtnSend->onClick();
    ASSERT_EQ(d.sent.size(), 2u);
    EXPECT_EQ(d.sent[0].Coin, 600'000'000);
    // The amount of the hidden tab goes out as zero, so one press never gives both currencies.
    EXPECT_EQ(d.sent[0].Gem, 0);
    EXPECT_EQ(d.sent[0].RecipientUserKey, "u-2");
    EXPECT_EQ(d.sent[1].Coin, 0);
    EXPECT_EQ(d.sent[1].Gem, 275);

    // The gem tab is still chosen, with a range of 1 to 550. Writing giveValue directly goes
    // around the slider's own limits, so it is the check made on sending that has to refuse 0, 551
    // and -3.
    const std::vector<std::pair<std::int64_t, bool>> amounts = {
        {0, false}, {1, true}, {550, true}, {551, false}, {-3, false}};
    for (const auto& [amount, goes] : amounts) {
        d.sent.clear();
        d.view->giveValue = amount;
        d.view->BtnSend->onClick();
        EXPECT_EQ(d.sent.size(), goes ? 1u : 0u) << amount;
    }

    // Both balances fall one short of their condition. Calling the methods directly skips the
    // buttons, so a greyed-out button cannot be the only thing that stops the transfer.
    Dialog poor(3'999'999'999, 50);
    poor.view->OnClickSend();
    poor.view->OnClickTab();
    poor.view->OnClickSend();
    EXPECT_TRUE(poor.sent.empty()) << "disabled tabs send nothing, even when called";

    // Coins: an amount in range goes only while the bank holds the condition,
    // checked when Send is pressed.
    struct Row {
        const char* name;
        std::int64_t opened;
        std::int64_t pressed;
        bool goes;
    };
    const Row rows[] = {
        {"the condition held", 4'000'000'000, 4'000'000'000, true},
        {"one coin short", 3'999'999'999, 3'999'999'999, false},
        {"the bank drops below while open", 5'000'000'000, 3'999'999'999, false},
    };
    for (const auto& row : rows) {
        Dialog c(row.opened, 0);
        // Changes the bank behind the open dialog. The setter raises no event, so the view has to
        // read the balance again when Send is pressed.
        protocol::BankItem b = *c.bank->BankItem();
        b.Coin = row.pressed;
        c.bank->BankItem(b);
        // The amount lies inside the coin range, which leaves the bank's balance as the only thing
        // that decides the outcome.
        c.view->giveValue = 600'000'000;
        c.view->OnClickSend();
        EXPECT_EQ(c.sent.size(), row.goes ? 1u : 0u) << row.name;
    }
}

TEST(BankGiveView, TitleNamesTheTargetEscapedAndCloseAsksToClose) {
    Dialog d(0, 0, "<b>Mira</b>");
    // The name comes from another user and is escaped, so its tags appear as text instead of being
    // taken as markup.
    EXPECT_EQ(d.view->TxtTittle->text(), "Give to &lt;b&gt;Mira&lt;/b&gt;");
    d.view->BtnClose->onClick();
    // The background asks to close just as the close button does, hence two requests.
    d.view->BtnBG->onClick();
    EXPECT_EQ(d.closes, 2);
}

}  // namespace
}  // namespace quorva::economy::testing
