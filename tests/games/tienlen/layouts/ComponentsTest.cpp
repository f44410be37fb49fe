/*
 * Tests the small components of the layouts one at a time, on a bare scene without a table or a
 * view. Each fixture builds just the objects its component needs, and time passes only when a test
 * runs frames on the manual clock. The card tests follow a press from the button through the card
 * view into the shared card model, and the move tests follow single steps of a movement. The
 * effect and hover tests run the same checks on the desktop and the modern class.
 */
#include <gtest/gtest.h>

#include <memory>

#include "LayoutFixture.h"
#include "games/tienlen/layouts/desktop/DefaultBlurCanvasEffect.h"
#include "games/tienlen/layouts/desktop/DefaultMovableObject.h"
#include "games/tienlen/layouts/desktop/DefaultTienLenCardMediator.h"
#include "games/tienlen/layouts/desktop/DefaultTienLenEffectHandler.h"
#include "games/tienlen/layouts/desktop/DefaultTienLenShowInfoHoverTrigger.h"
#include "games/tienlen/layouts/modern/TienLenEffectHandler.h"
#include "games/tienlen/layouts/modern/TienLenShowInfoHoverTrigger.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/ContextTree.h"

namespace quorva::games::tienlen::testing {
namespace {

struct DesktopCardTest : ::testing::Test {
    // Members are built in the order they are declared: the scene needs the clock, and the parent
    // object needs the scene.
    engine::ManualClock clock;
    engine::Scene scene{clock};
    std::shared_ptr<CardModel> model = std::make_shared<CardModel>();
    engine::GameObject& parent = scene.createObject("Hand");

    DesktopCardTest() { parent.addComponent<ui::RectTransform>().setSizeDelta({800, 200}); }

    // Stands in for the mediator by setting cardModel by hand. The 128 height matters to the
    // tests, since a raised card moves up by a quarter of it, 32.
    DefaultTienLenCardView& card(int id) {
        engine::GameObject& object = scene.createObject("card", &parent);
        object.addComponent<ui::RectTransform>().setSizeDelta({92, 128});
        // The view reacts to this button itself, so a test presses a card by calling onClick().
        object.addComponent<ui::Button>();
        auto& view = object.addComponent<DefaultTienLenCardView>();
        view.CardValue = Stack::getCard(id);
        view.cardModel = model;
        return view;
    }
    static float y(const DefaultTienLenCardView& view) {
        return view.gameObject().localPosition().y;
    }
};

TEST_F(DesktopCardTest, PressesRaiseAndLowerAndTheForcedCardStaysUp) {
    DefaultTienLenCardView& free = card(30);
    free.gameObject().getComponent<ui::Button>()->onClick();
    EXPECT_TRUE(free.IsSelected);
    EXPECT_FLOAT_EQ(y(free), 32);
    EXPECT_EQ(idsOf(model->SelectedCards()), (std::vector<int>{30}));
    free.gameObject().getComponent<ui::Button>()->onClick();
    EXPECT_FALSE(free.IsSelected);
    EXPECT_FLOAT_EQ(y(free), 0);
    EXPECT_TRUE(model->SelectedCards().empty());

    DefaultTienLenCardView& forced = card(41);
    // Setting the flag alone does not raise the card, so the first Select() still has a card to
    // lift.
    forced.IsForceSelected = true;
    forced.Select();  // a lowered forced card rises
    EXPECT_TRUE(forced.IsSelected);
    forced.Select();  // and a press cannot lower it
    EXPECT_TRUE(forced.IsSelected);
    EXPECT_FLOAT_EQ(y(forced), 32);
    // Pressing the raised card again must not enter it a second time in the model's selection.
    EXPECT_EQ(idsOf(model->SelectedCards()), (std::vector<int>{41}));
}

TEST_F(DesktopCardTest, PopAndUnPopChangeNothingTwice) {
    DefaultTienLenCardView& view = card(52);
    // Pop and UnPop act only on a change of state. Otherwise y would go to -32 here and to 64
    // after the second raise below, and the card could be listed twice.
    view.UnPop();  // lowered already
    EXPECT_FLOAT_EQ(y(view), 0);
    view.Select();
    view.Pop();  // raised already
    EXPECT_FLOAT_EQ(y(view), 32);
    EXPECT_EQ(idsOf(model->SelectedCards()), (std::vector<int>{52}));
    EXPECT_LT(view.CompareTo(card(60)), 0);
}

TEST_F(DesktopCardTest, ACardThatGoesLeavesTheSelection) {
    ioc::Context context(std::make_shared<ioc::ContextTree>());
    context.injector().bindValue<ICardModel>(model);
    context.mediationBinder().bind<DefaultTienLenCardView, DefaultTienLenCardMediator>();
    DefaultTienLenCardView& view = card(63);
    // card() has already set a model, so it is cleared to prove that mediation injects the bound
    // one.
    view.cardModel = nullptr;
    ASSERT_TRUE(context.mediationBinder().mediate(view));
    EXPECT_EQ(view.cardModel, model);
    view.Select();
    card(62).Select();
    // Unmediating takes a reference to the view, so it has to come before the object is destroyed.
    // Afterwards view must not be used.
    context.mediationBinder().unmediate(view);
    scene.destroyImmediate(view.gameObject());
    EXPECT_EQ(idsOf(model->SelectedCards()), (std::vector<int>{62}));
}

struct MoveTest : ::testing::Test {
    engine::ManualClock clock;
    engine::Scene scene{clock};
    engine::GameObject& parent = scene.createObject("Area");
    engine::GameObject& object = scene.createObject("Card", &parent);
    DefaultMovableObject& mover = object.addComponent<DefaultMovableObject>();
    int calls = 0;

    MoveTest() {
        parent.addComponent<ui::RectTransform>().setSizeDelta({600, 200});
        object.addComponent<ui::RectTransform>().setSizeDelta({92, 128});
    }
    void move(engine::Vector3 from, engine::Vector3 to, float time) {
        // The start position is set before Move, which takes its first step within the call.
        object.setLocalPosition(from);
        mover.Move(to, time, [this] { ++calls; });
    }
    // One frame of 0.05 s advances the mover by exactly one step.
    void step() { engine::runFrames(scene, clock, 0.05, 1); }
    float x() const { return object.localPosition().x; }
};

TEST_F(MoveTest, ShortTimesLandInTheFirstStep) {
    // The factor for a step is 1 / time, limited to 1, and a factor of 1 covers the whole way. In
    // the last row the ends are 0.1 apart, but arrival compares each position cut to tenths, and
    // 0.05 and -0.05 both give 0.
    const struct {
        float time;
        engine::Vector3 from, to;
    } rows[] = {{0.5F, {0, 0, 0}, {120, -40, 3}},     // factor 1 / 0.5 is clamped to 1
                {0, {10, 10, 0}, {-60, 5, 0}},        // no time at all lands at once
                {-1, {10, 10, 0}, {-60, 5, 0}},       // nor does a negative one wait
                {2, {0.05F, 0, 0}, {-0.05F, 0, 0}}};  // both truncate to 0 tenths
    for (const auto& row : rows) {
        calls = 0;
        move(row.from, row.to, row.time);
        EXPECT_EQ(object.localPosition(), row.to) << row.time;
        EXPECT_EQ(calls, 1) << row.time;
    }
}

TEST_F(MoveTest, TimeTwoHalvesTheWayEveryStepThenLandsExactly) {
    move({100, 0, 0}, {0, 0, 0}, 2);
    EXPECT_FLOAT_EQ(x(), 50);  // the first step comes at once
    // A time of 2 gives the factor 1 / 2. At 0.1953125 the position still counts as 1 tenth, so
    // the move goes on for one more step.
    for (float expected : {25.0F, 12.5F, 6.25F, 3.125F, 1.5625F, 0.78125F, 0.390625F, 0.1953125F}) {
        step();
        EXPECT_FLOAT_EQ(x(), expected);
        EXPECT_EQ(calls, 0);
    }
    step();  // 0.098 truncates to 0 tenths: it lands
    EXPECT_EQ(x(), 0);
    EXPECT_EQ(calls, 1);
    // A step after landing must not call back again.
    step();
    EXPECT_EQ(calls, 1);
}

TEST_F(MoveTest, AnObjectDestroyedOnTheWayCallsNothing) {
    move({100, 0, 0}, {0, 0, 0}, 2);
    scene.destroyImmediate(object);
    // Twenty steps are more than the ten this move would need, so a callback that was going to
    // come would have come.
    engine::runFrames(scene, clock, 0.05, 20);
    EXPECT_EQ(calls, 0);
}

template <class Handler>
struct EffectTest : ::testing::Test {
    // Runs for both handler classes. The handler sits on the object it shows and hides, with the
    // picture in a child, and the object starts hidden.
    engine::ManualClock clock;
    engine::Scene scene{clock};
    engine::GameObject& object = scene.createObject("Effect");
    Handler& handler = object.template addComponent<Handler>();

    EffectTest() {
        engine::GameObject& image = scene.createObject("Image", &object);
        handler.Effect = image.addComponent<ui::Image>();
        object.setActive(false);
    }
    static ui::SpritePtr named(const char* name) {
        auto s = std::make_shared<ui::Sprite>();
        s->name = name;
        return s;
    }
    void run(double seconds) {
        engine::runFrames(scene, clock, 0.1, static_cast<int>(seconds / 0.1 + 0.5));
    }
};
using EffectHandlers = ::testing::Types<DefaultTienLenEffectHandler, TienLenEffectHandler>;
TYPED_TEST_SUITE(EffectTest, EffectHandlers);

TYPED_TEST(EffectTest, EachEffectShowsItsFullThreeSeconds) {
    this->handler.ApplyEffect(this->named("first"));
    EXPECT_TRUE(this->object.activeSelf());
    // The second effect starts at 1 s and is due to end at 4 s. At 3.5 s the first one's end has
    // passed and must not have hidden it; at 4.2 s it is gone.
    this->run(1);
    this->handler.ApplyEffect(this->named("second"));
    EXPECT_EQ(this->handler.Effect->sprite()->name, "second");
    this->run(2.5);  // the first effect's three seconds are over
    EXPECT_TRUE(this->object.activeSelf());
    this->run(0.7);
    EXPECT_FALSE(this->object.activeSelf());
}

template <class Trigger>
struct HoverTest : ::testing::Test {};
using Triggers = ::testing::Types<DefaultTienLenShowInfoHoverTrigger, TienLenShowInfoHoverTrigger>;
TYPED_TEST_SUITE(HoverTest, Triggers);

TYPED_TEST(HoverTest, ThePanelShowsWhileThePointerIsOver) {
    engine::ManualClock clock;
    engine::Scene scene{clock};
    engine::GameObject& seat = scene.createObject("Seat");
    auto& trigger = seat.addComponent<TypeParam>();
    engine::GameObject& panel = scene.createObject("Panel");
    using Panel = std::remove_reference_t<decltype(*trigger.ShowInfo)>;
    // The panel class is taken from the trigger's own ShowInfo member, so one test body fits both
    // triggers.
    auto& info = panel.addComponent<Panel>();
    info.TextInfo = scene.createObject("Text", &panel).addComponent<ui::Text>();
    panel.setActive(false);
    trigger.ShowInfo = info;
    trigger.infoText = "Held: 1,200";

    // The text is copied to the panel on entering, so infoText can be set while the panel is
    // hidden.
    trigger.onPointerEnter({});
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(info.TextInfo->text(), "Held: 1,200");
    trigger.onPointerExit({});
    EXPECT_FALSE(panel.activeSelf());
}

TEST(DesktopBlurTest, GreysOrRestoresWhite) {
    engine::ManualClock clock;
    engine::Scene scene{clock};
    engine::GameObject& object = scene.createObject("Avatar");
    auto& image = object.addComponent<ui::Image>();
    auto& blur = object.addComponent<DefaultBlurCanvasEffect>();
    blur.SetBlur(true);
    // The grey is 93 / 255, about 0.365, in all three colour channels. Alpha stays 1, so the
    // picture is darkened and not made transparent.
    EXPECT_EQ(image.color(), (ui::Color{93.0F / 255, 93.0F / 255, 93.0F / 255, 1}));
    blur.SetBlur(false);
    EXPECT_EQ(image.color(), ui::Color::white());
}

}  // namespace
}  // namespace quorva::games::tienlen::testing
