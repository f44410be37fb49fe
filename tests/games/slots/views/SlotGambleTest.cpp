// The double-or-nothing panel on its shipped template: the held win by step,
// the outcome, the dice by state, and which presses go out.
#include <nlohmann/json.hpp>

#include "SlotPanels.h"
#include "common/models/MainUserModel.h"
#include "games/slots/views/MobileSlotDoubleDown/MobileSlotDoubleDownView.h"
#include "platform/engine/Resources.h"

namespace quorva::games::slots::testing {
namespace {

using V = MobileSlotDoubleDownView;

struct Gamble : Panel {
    std::shared_ptr<SlotDoubleDownModel> doubleDown = model<SlotDoubleDownModel>();
    std::shared_ptr<SlotBonusModel> bonus = model<SlotBonusModel>();
    std::shared_ptr<SlotStateModel> state = model<SlotStateModel>();
    std::shared_ptr<SlotModel> slot = model<SlotModel>();
    std::shared_ptr<common::MainUserModel> me = std::make_shared<common::MainUserModel>();
    std::shared_ptr<engine::Resources> resources = std::make_shared<engine::Resources>();
    V* view = nullptr;
    std::unique_ptr<Heard<std::int32_t>> calls;
    std::unique_ptr<Heard<void>> collects;

    // A die whose landed states are "face1" to "face6".
    Gamble() {
        auto die = engine::GameObject::makeTemplate("Dice3D");
        auto& animator = die->addComponent<anim::StateAnimator>();
        nlohmann::json doc = {{"states", nlohmann::json::object()},
                              {"triggers", nlohmann::json::object()}};
        doc["states"]["roll"] = {
            {"loop", true}, {"length", 0.2}, {"keys", {{{"time", 0}, {"frame", "roll"}}}}};
        for (int f = 1; f <= 6; ++f) {
            const std::string face = "face" + std::to_string(f);
            doc["states"][face] = {{"keys", {{{"time", 0}, {"frame", face}}}}};
            doc["triggers"]["To" + std::to_string(f)] = face;
        }
        animator.setController(anim::AnimatorController::parse(doc));
        resources->addTemplate(std::string(V::DIE_TEMPLATE), std::move(die));
    }

    void offer(std::int32_t timeX, std::int64_t total, wire::DoubleDownItem d = {}) {
        d.TimeX = timeX;
        doubleDown->Update(d);
        wire::BonusItem b;
        b.TotalAmount = total;
        bonus->Update(b);
    }
    void open(std::int32_t at, bool watcher = false) {
        auto user = std::make_shared<protocol::UserItem>();
        user->UserKey = "me";
        me->dispatcher = dispatcher;
        me->UserItem(user);
        wire::MachineItem machine;
        machine.MachineId = "1207";
        machine.UserKey = watcher ? "u-mira" : "me";
        slot->SetMachineItem(machine);
        state->GameState(at);
        view = make("DoubleDownPrefab").getComponent<V>();
        ASSERT_NE(view, nullptr);
        view->slotDoubleDownModel = doubleDown;
        view->slotBonusModel = bonus;
        view->slotModel = slot;
        view->mainUserModel = me;
        view->soundModel = sounds;
        view->slotStateModel = state;
        view->resources = resources;
        view->skeletonData = skeleton("slot_gambler");
        calls = std::make_unique<Heard<std::int32_t>>(view->viewDispatcher(),
                                                      V::DOUBLE_DOWN_CLICK_EVENT);
        collects = std::make_unique<Heard<void>>(view->viewDispatcher(), V::BONUS_END_CLICK_EVENT);
        view->Init();
        view->StateChange(at);
        frame();
    }
    void to(std::int32_t at) {
        state->GameState(at);
        view->StateChange(at);
        frame();
    }
    std::string die(int k) { return view->ListDice[static_cast<std::size_t>(k)]->CurrentState(); }
    std::string character() {
        auto entry = view->Skel->state()->current(0);
        return entry ? entry->animation().name : std::string();
    }
};

TEST(SlotGamble, TheStepSetsTheTitleTheRateAndTheWinAfterARightCall) {
    struct Row {
        std::int32_t timeX;
        const char* title;
        const char* rate;
        const char* held;
    };
    for (const Row& row : std::vector<Row>{
             {16, "Triple or Nothing", "16x", "3,000"},
             {8, "Double or Nothing", "8x", "2,000"},
             {32, "Double or Nothing", "32x", "1,000"},
             {20, "Double or Nothing", "20x", "700"},  // keeps what it showed
         }) {
        SCOPED_TRACE(row.timeX);
        Gamble g;
        g.offer(1, 350);
        g.open(10);
        g.seconds(1);
        g.offer(row.timeX, 1000);
        g.to(10);
        g.seconds(1);
        EXPECT_EQ(g.view->TitleText->text(), row.title);
        EXPECT_EQ(g.view->TxtRate->text(), row.rate);
        EXPECT_EQ(g.view->CurrentWinText->text(), "1,000");
        EXPECT_EQ(Panel::text(g.view->TxtMoney->gameObject()), row.held);
    }
    EXPECT_EQ(V::HeldWin(2, std::numeric_limits<std::int64_t>::max() / 2 + 1),
              std::numeric_limits<std::int64_t>::max());
}

TEST(SlotGamble, TheOutcomeNamesTheResultAndTheCharacterFollowsTheCall) {
    struct Row {
        std::int32_t result;
        const char* balloon;
        const char* animation;
        int buyin;
    };
    for (const Row& row : std::vector<Row>{{7, "Small", "crying", 1}, {8, "Big", "an mung", 0}}) {
        SCOPED_TRACE(row.result);
        Gamble g;
        wire::DoubleDownItem d;
        d.Result = row.result;
        d.UserBetOnBigOrSmall = 7;
        g.offer(2, 1000, d);
        g.open(10);
        EXPECT_EQ(g.character(), "dangcingfn");
        g.to(15);
        EXPECT_TRUE(g.view->BallonChatObj->activeSelf());
        EXPECT_EQ(g.view->TxtBallon->text(), row.balloon);
        EXPECT_EQ(g.character(), row.animation);
        EXPECT_EQ(g.heard("buyin"), row.buyin);
    }
}

TEST(SlotGamble, DiceLandByStateAndAFaceOutsideOneToSixLandsOnOne) {
    Gamble g;
    wire::DoubleDownItem d;
    d.Result1 = 0;
    d.Result2 = 7;
    d.Result3 = 4;
    g.offer(2, 1000, d);
    g.open(10);
    EXPECT_EQ(g.die(0), "face1");
    EXPECT_EQ(g.die(1), "face1");
    EXPECT_EQ(g.die(2), "face4");

    Gamble mid;
    d.Result1 = 3;
    d.Result2 = 5;
    mid.offer(2, 1000, d);
    mid.open(13);
    mid.seconds(0.25);  // a rolling die lands at the end of its cycle
    EXPECT_EQ(mid.die(0), "face3");
    EXPECT_EQ(mid.die(1), "face5");
    EXPECT_EQ(mid.die(2), "roll");
    mid.sounds->played.clear();
    mid.to(13);
    EXPECT_EQ(mid.heard("dice_kq"), 1);
}

TEST(SlotGamble, PressesGoOutOnlyOnAnOfferOnceAndNotForWatchers) {
    struct Row {
        const char* what;
        std::int32_t state;
        bool watcher;
        std::vector<const char*> presses;
        std::vector<std::int32_t> calls;
        int collects;
    };
    for (const Row& row : std::vector<Row>{
             {"Big on an offer", 10, false, {"big"}, {8}, 0},
             {"Small twice: one call", 10, false, {"small", "small"}, {7}, 0},
             {"Small while the dice roll", 11, false, {"small"}, {}, 0},
             {"a watcher's Big", 10, true, {"big"}, {}, 0},
             {"Small during the collect", 10, false, {"collect", "small"}, {}, 1},
         }) {
        SCOPED_TRACE(row.what);
        Gamble g;
        g.offer(2, 1000);
        g.open(row.state, row.watcher);
        std::vector<std::int32_t> sent;
        g.view->viewDispatcher().addListener(V::DOUBLE_DOWN_CLICK_EVENT,
                                             [&](const std::int32_t& c) { sent.push_back(c); });
        for (const char* press : row.presses) {
            auto& button = std::string(press) == "big"     ? g.view->BtnBig
                           : std::string(press) == "small" ? g.view->BtnSmall
                                                           : g.view->BtnChicken;
            button->press();
        }
        g.seconds(1.9);
        EXPECT_EQ(g.collects->count, 0);
        if (row.collects > 0) {
            EXPECT_EQ(g.character(), "dangcingfn2");
        }
        g.seconds(0.2);
        EXPECT_EQ(sent, row.calls);
        EXPECT_EQ(g.collects->count, row.collects);
    }
}

TEST(SlotGamble, ARefusedCallFreesTheButtonsUntilTheNextPress) {
    Gamble g;
    g.offer(2, 1000);
    g.open(10);
    g.view->BtnBig->press();
    g.view->BtnBig->press();
    EXPECT_EQ(g.calls->count, 1);
    g.view->RequestRefused();
    g.view->BtnBig->press();
    EXPECT_EQ(g.calls->count, 2);
    EXPECT_EQ(g.calls->last, 8);
}

TEST(SlotGamble, TheCallStaysLitWhileTheDiceRoll) {
    Gamble g;
    wire::DoubleDownItem d;
    d.UserBetOnBigOrSmall = 7;
    g.offer(2, 1000, d);
    g.open(10);
    g.to(11);
    EXPECT_FALSE(g.view->SmallBlur->activeSelf());
    EXPECT_TRUE(g.view->BigBlur->activeSelf());
    EXPECT_TRUE(g.view->ChickenBlur->activeSelf());
    EXPECT_EQ(g.die(0), "roll");
    EXPECT_EQ(g.sounds->played.back(), "loop:shake_dice");
}

}  // namespace
}  // namespace quorva::games::slots::testing
