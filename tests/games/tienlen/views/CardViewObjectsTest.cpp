/*
 * Tests the small objects of the card table on a real scene with a hand-driven clock: card views,
 * timed moves, vector comparison and greying. Card views share one CardModel, so a tap is checked
 * both by the card's height and by the ids in the model's selection. A move adds a placeholder
 * beside the card under the same parent, and the tests count these to see that a finished, stopped
 * or abandoned move leaves nothing behind.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TableFixture.h"
#include "games/tienlen/views/objects/BlurCanvasEffect.h"
#include "games/tienlen/views/objects/MovableObject.h"
#include "games/tienlen/views/objects/TienLenCardMediator.h"
#include "games/tienlen/views/objects/Vector3Util.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/ContextTree.h"

namespace quorva::games::tienlen::testing {
namespace {

struct CardViewTest : ::testing::Test {
    engine::ManualClock clock;
    engine::Scene scene{clock};
    std::shared_ptr<CardModel> model = std::make_shared<CardModel>();
    engine::GameObject& parent = scene.createObject("Hand");

    CardViewTest() { parent.addComponent<ui::RectTransform>().setSizeDelta({800, 200}); }

    // Sets the id, force flag and model by hand, without a mediator. The button is there so that a
    // test can tap the card through onClick as well as call Select().
    TienLenCardView& card(int id, bool force = false) {
        engine::GameObject& object = scene.createObject("card", &parent);
        object.addComponent<ui::RectTransform>().setSizeDelta({100, 140});
        object.addComponent<ui::Button>();
        auto& view = object.addComponent<TienLenCardView>();
        view.CardValue = Stack::getCard(id);
        view.IsForceSelected = force;
        view.cardModel = model;
        return view;
    }
};

TEST_F(CardViewTest, TapsRaiseLowerAndIgnoreTheForceCard) {
    TienLenCardView& free = card(30);
    free.gameObject().getComponent<ui::Button>()->onClick();
    EXPECT_TRUE(free.IsSelected);
    EXPECT_FLOAT_EQ(free.gameObject().localPosition().y, 35);
    EXPECT_EQ(idsOf(model->SelectedCards()), (std::vector<int>{30}));

    // Select() toggles: the tap raised the card by 35, and this second call lowers it and takes
    // its id out of the model.
    free.Select();
    EXPECT_FALSE(free.IsSelected);
    EXPECT_FLOAT_EQ(free.gameObject().localPosition().y, 0);
    EXPECT_TRUE(model->SelectedCards().empty());

    TienLenCardView& forced = card(41, true);
    // A force card built directly is not raised by Select(), and the model stays untouched.
    forced.Select();
    EXPECT_FALSE(forced.IsSelected);
    EXPECT_FLOAT_EQ(forced.gameObject().localPosition().y, 0);
    EXPECT_TRUE(model->SelectedCards().empty());
}

TEST_F(CardViewTest, PopOnARaisedCardRaisesItFurtherAndSelectsOnce) {
    TienLenCardView& view = card(52);
    // Each Pop() adds 35 to the height, so two give 70, while the id enters the selection once.
    // Unlike Select(), it leaves IsSelected false.
    view.Pop();
    view.Pop();
    EXPECT_FLOAT_EQ(view.gameObject().localPosition().y, 70);
    EXPECT_EQ(idsOf(model->SelectedCards()), (std::vector<int>{52}));
    EXPECT_FALSE(view.IsSelected);
}

TEST_F(CardViewTest, DestroyingASelectedCardTakesItOutOfTheSelection) {
    ioc::Context context(std::make_shared<ioc::ContextTree>());
    context.injector().bindValue<ICardModel>(model);
    context.mediationBinder().bind<TienLenCardView, TienLenCardMediator>();
    TienLenCardView& view = card(63);
    // Cleared so that the check below proves the model came from the mediator and not from card().
    view.cardModel = nullptr;
    ASSERT_TRUE(context.mediationBinder().mediate(view));
    EXPECT_EQ(view.cardModel, model);  // handed over on registration
    view.Select();
    // A second selected card shows that removal takes out one id and does not empty the selection.
    card(62).Select();
    ASSERT_EQ(model->SelectedCards().size(), 2U);

    // The mediator is detached while the view still exists; the object is destroyed after that.
    context.mediationBinder().unmediate(view);
    scene.destroyImmediate(view.gameObject());
    EXPECT_EQ(idsOf(model->SelectedCards()), (std::vector<int>{62}));
}

struct MovableTest : ::testing::Test {
    engine::ManualClock clock;
    engine::Scene scene{clock};
    engine::GameObject& parent = scene.createObject("Place");
    engine::GameObject& object = scene.createObject("Card", &parent);
    MovableObject* mover = nullptr;
    int calls = 0;

    MovableTest() {
        parent.addComponent<ui::RectTransform>().setSizeDelta({600, 200});
        object.addComponent<ui::RectTransform>().setSizeDelta({80, 110});
        mover = &object.addComponent<MovableObject>();
    }
    // One child is the card itself, the rest are placeholders. Use it only while the card exists:
    // with no children the unsigned result would wrap round to a huge number.
    std::size_t placeholders() const { return parent.childCount() - 1; }
    void run(double seconds) {
        // Adding 0.5 rounds to the nearest frame count, so 0.25 s gives 5 frames even if the
        // division lands just below 5.
        engine::runFrames(scene, clock, 0.05, static_cast<int>(seconds / 0.05 + 0.5));
    }
};

TEST_F(MovableTest, MovesSettlesAndCallsBack) {
    mover->Move({100, 40, 0}, 0.5F, [this] { ++calls; });
    EXPECT_EQ(placeholders(), 1U);
    // Half of the move's time. The checks ask only for a point between start and target, which
    // leaves the easing free.
    run(0.25);
    EXPECT_GT(object.localPosition().x, 0);
    EXPECT_LT(object.localPosition().x, 100);
    run(0.5);
    EXPECT_FLOAT_EQ(object.localPosition().x, 100);
    EXPECT_FLOAT_EQ(object.localPosition().y, 40);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(placeholders(), 0U);
    EXPECT_FALSE(mover->IsMoving());
}

TEST_F(MovableTest, ASecondMoveRunsBesideTheFirstAndBothCallTheLastCallback) {
    int first = 0;
    mover->Move({100, 0, 0}, 0.5F, [&] { ++first; });
    run(0.1);
    mover->Move({-50, 0, 0}, 1.0F, [this] { ++calls; });
    EXPECT_EQ(placeholders(), 2U);
    // The first move ends at 0.5 s and the second at 1.1 s, so 1.3 s in total covers both. The
    // later one has the last word on the position, and the callback of the second is run for both.
    run(1.2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(calls, 2);
    EXPECT_FLOAT_EQ(object.localPosition().x, -50);
    EXPECT_EQ(placeholders(), 0U);
}

TEST_F(MovableTest, StopRows) {
    // Stop(true) lands at once with the callback.
    mover->Move({100, 0, 0}, 0.5F, [this] { ++calls; });
    run(0.1);
    mover->Stop(true);
    EXPECT_FLOAT_EQ(object.localPosition().x, 100);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(placeholders(), 0U);

    // Stop(false) leaves it where the move stood, no callback, no placeholder.
    mover->Move({0, 0, 0}, 0.5F, [this] { ++calls; });
    // This move starts at 100, where Stop(true) left the card, so halfway to 0 it stands above 0.
    run(0.25);
    const float stood = object.localPosition().x;
    mover->Stop(false);
    // Longer than the rest of the move, so a move that was still running would shift the card or
    // call back.
    run(1);
    EXPECT_FLOAT_EQ(object.localPosition().x, stood);
    EXPECT_GT(stood, 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(placeholders(), 0U);

    // No move running: nothing.
    mover->Stop();
    EXPECT_EQ(calls, 1);
}

TEST_F(MovableTest, DestroyedDuringTheMoveOnlyTheHolderGoes) {
    mover->Move({100, 0, 0}, 0.5F, [this] { ++calls; });
    run(0.1);
    scene.destroy(object);
    run(1);
    EXPECT_EQ(calls, 0);
    // Counts children directly, as the card is gone too: neither it nor the placeholder is left.
    EXPECT_EQ(parent.childCount(), 0U);
}

TEST(Vector3UtilTest, ComparesToATenthInXAndY) {
    EXPECT_TRUE(Vector3Util::Compare({0.19F, 0.5F, 0}, {0.11F, 0.55F, 7}));
    EXPECT_TRUE(Vector3Util::Compare({-0.05F, 0, 0}, {0.05F, 0, 0}));
    EXPECT_FALSE(Vector3Util::Compare({0.21F, 0, 0}, {0.11F, 0, 0}));
    EXPECT_TRUE(Vector3Util::Compare({0.21F, 0, 0}, {0.11F, 0, 0}, 1));
}

TEST(BlurCanvasEffectTest, GreysOrRestoresWhite) {
    engine::ManualClock clock;
    engine::Scene scene{clock};
    engine::GameObject& object = scene.createObject("Avatar");
    auto& image = object.addComponent<ui::Image>();
    // A red, half transparent start shows that SetBlur(true) replaces colour and alpha instead of
    // tinting them, and that SetBlur(false) sets white and does not bring the old colour back.
    image.setColor({1, 0, 0, 0.5F});
    auto& blur = object.addComponent<BlurCanvasEffect>();
    blur.SetBlur(true);
    EXPECT_FLOAT_EQ(image.color().r, 93.0F / 255.0F);
    EXPECT_FLOAT_EQ(image.color().g, image.color().r);
    EXPECT_FLOAT_EQ(image.color().a, 1);
    blur.SetBlur(false);
    EXPECT_EQ(image.color(), ui::Color::white());
}

}  // namespace
}  // namespace quorva::games::tienlen::testing
