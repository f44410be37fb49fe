/*
 * Checks a card, a chip pot and a pressable list of pots, each built by hand under the fixture's
 * canvas instead of from a prefab. The tests give an object a value or a pointer event and read
 * back what the scene shows: sprite, text, colour, position and active flag. The flip alone takes
 * time, so its test advances the clock between checks. Child objects are put in place before the
 * component that looks for them is added.
 */
#include <gtest/gtest.h>

#include "TexasViewsFixture.h"
#include "common/format/MoneyHelper.h"
#include "games/texas/views/objects/Card.h"
#include "games/texas/views/objects/CenterPotOnPointer.h"
#include "games/texas/views/objects/TexasCenterPotVO.h"
#include "games/texas/views/objects/TexasChipPotVO.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::texas::testing {
namespace {

struct CardTest : TexasViewsTest {
    // `object` is created under `holder`, and members are initialised in the order they are
    // declared, so `holder` has to come first.
    engine::GameObject& holder = scene.createObject("Row", &canvas);
    engine::GameObject& object = scene.createObject("Card", &holder);
    Card* card = nullptr;

    CardTest() {
        object.addComponent<ui::RectTransform>().setSizeDelta({44, 60});
        object.addComponent<ui::Image>();
        // The image is added before the card because the card takes the image of its own object;
        // no test assigns one.
        card = &object.addComponent<Card>();
    }
    // Reads the sprite really on the image, so a card whose `SpriteName` is right but whose
    // picture was not changed still fails.
    std::string face() const { return spriteName(card->CardImage.get()); }
};

TEST_F(CardTest, ShowsTheBackTheFaceOrNoFaceByPicture) {
    ASSERT_EQ(card->CardImage.get(), object.getComponent<ui::Image>()) << "takes its own image";
    card->SetCardValue(0);
    EXPECT_EQ(face(), "Card_0");
    card->SetCardValue(102);
    EXPECT_EQ(face(), "Card_102");
    EXPECT_EQ(card->SpriteName, "Card_102");
    // The number and the name are kept even though no picture goes with them; only the sprite
    // becomes null.
    card->SetCardValue(999);
    EXPECT_EQ(card->CardValue, 999);
    EXPECT_EQ(card->SpriteName, "Card_999");
    EXPECT_EQ(card->CardImage->sprite(), nullptr) << "an id with no picture leaves no face";
}

// The lift is 44 at a height of 1920 and scales with it: 1080 gives 24.75, expected as 25, and 720
// gives 16.5, expected as 16.
TEST_F(CardTest, LiftsByTheScreenHeightAndLowersToZero) {
    struct Row {
        float screen;
        bool up;
        float y;
    } rows[] = {{1920, true, 44}, {1080, true, 25}, {1920, false, 0}, {720, true, 16}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.screen);
        canvas.getComponent<ui::Canvas>()->setScreenSize({1280, row.screen});
        // Every row starts from the same odd place: x must survive, z must become 0, and y must be
        // replaced, since a lift added to the old 7 would give 51 in the first row.
        object.setLocalPosition({12, 7, 3});
        card->SetMoveUpCard(row.up);
        EXPECT_EQ(object.localPosition(), (engine::Vector3{12, row.y, 0}));
    }
}

// The clock stands at 0.15 s, 0.22 s and 0.42 s at the three later checks: still the back, then
// the face, then turned flat again.
TEST_F(CardTest, FlipShowsTheBackFirstAndTheFaceAfterTwoTenths) {
    card->SetCardValue(53);
    card->FlipCardToValue(53);
    EXPECT_EQ(face(), "Card_0") << "the back at once, even for the same card";
    // The number is the new one at once; only the picture waits for the turn.
    EXPECT_EQ(card->CardValue, 53);
    run(0.15, 0.01);
    EXPECT_EQ(face(), "Card_0");
    run(0.07, 0.01);
    EXPECT_EQ(face(), "Card_53");
    run(0.2, 0.01);
    EXPECT_NEAR(object.localEulerAngles().y, 0, 0.01) << "turned back flat";
}

TEST_F(CardTest, ResetShowsAHiddenCardFaceDownFlatAndInFullColour) {
    card->SetCardValue(71);
    card->SetBlurCard(true);
    EXPECT_EQ(card->CardImage->color(), (ui::Color{0.5F, 0.5F, 0.5F, 1}));
    card->SetMoveUpCard(true);
    card->HideCard();
    ASSERT_FALSE(object.activeSelf());
    // One call has to undo the dimming, the lift and the hiding set up above, and also turn the
    // card face down.
    card->ResetCard();
    EXPECT_TRUE(object.activeSelf());
    EXPECT_EQ(face(), "Card_0");
    EXPECT_EQ(object.localPosition().y, 0);
    EXPECT_EQ(card->CardImage->color(), ui::Color::white());
}

TEST_F(TexasViewsTest, ChipPotShowsExactlyANonZeroAmount) {
    engine::GameObject& potObject = scene.createObject("Pot", &canvas);
    potObject.addComponent<ui::RectTransform>();
    auto& label = scene.createObject("Label", &potObject).addComponent<ui::Text>();
    engine::GameObject& at = scene.createObject("ChipPos", &potObject);
    at.setLocalPosition({0, 8, 0});
    potObject.setLocalPosition({100, 50, 0});
    // Added last, so that the label and ChipPos are already there to be found; the next lines
    // check that they were.
    auto& pot = potObject.addComponent<TexasChipPotVO>();
    ASSERT_EQ(pot.TxtValue.get(), &label);
    ASSERT_EQ(pot.ChipPos.get(), &at);
    // Chips are placed by the world position of ChipPos, 8 above the pot, not by that of the pot
    // itself.
    EXPECT_EQ(pot.GetPosition(), at.position());

    // Zero alone hides the pot. A negative amount stays visible, with its sign ahead of everything
    // else in the label.
    pot.SetValue(-1500);
    EXPECT_TRUE(potObject.activeSelf());
    EXPECT_EQ(label.text(), common::MoneyHelper::ConvertMoney_3(-1500));
    EXPECT_EQ(label.text().front(), '-');
    pot.SetValue(0);
    EXPECT_FALSE(potObject.activeSelf());
    EXPECT_EQ(pot.Value, 0);
}

TEST_F(TexasViewsTest, PotListShowsOnlyLinesWithMoneyWhilePressed) {
    engine::GameObject& control = scene.createObject("PotList", &canvas);
    auto& press = control.addComponent<CenterPotOnPointer>();
    engine::GameObject& arrow = scene.createObject("Arrow", &control);
    press.ArrowObj = engine::Ref<engine::GameObject>(&arrow);
    const std::int64_t amounts[] = {2500, 0, 1234567};
    const bool shownBefore[] = {false, true, false};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& line = scene.createObject("Line" + std::to_string(i), &control);
        auto& pot = line.addComponent<TexasCenterPotVO>();
        // The text has to be set before `SetData`, which writes the amount into it.
        pot.TxtPotValue =
            engine::Ref<ui::Text>(&scene.createObject("Value", &line).addComponent<ui::Text>());
        pot.SetData(amounts[i]);
        line.setActive(shownBefore[i]);
        press.CenterPots.emplace_back(&pot);
    }
    EXPECT_EQ(press.CenterPots[2]->TxtPotValue->text(), "$1,234,567");
    EXPECT_FALSE(press.CenterPots[1]->HaveValue);
    EXPECT_EQ(press.CenterPots[1]->TxtPotValue->text(), "$0");

    press.onPointerDown({});
    EXPECT_TRUE(press.CenterPots[0]->gameObject().activeSelf());
    EXPECT_TRUE(press.CenterPots[1]->gameObject().activeSelf()) << "a line without money keeps";
    EXPECT_TRUE(press.CenterPots[2]->gameObject().activeSelf());
    EXPECT_EQ(arrow.localEulerAngles(), (engine::Vector3{0, 0, 180}));
    press.onPointerUp({});
    // Release hides every line, including the one without money that the press had left alone.
    for (const auto& pot : press.CenterPots) {
        EXPECT_FALSE(pot->gameObject().activeSelf());
    }
    EXPECT_EQ(arrow.localEulerAngles(), (engine::Vector3{0, 0, 0}));

    // Emptied while hidden, so the next press has to go by the new amount and not by the earlier
    // one.
    press.CenterPots[0]->SetData(0);
    press.onPointerDown({});
    EXPECT_FALSE(press.CenterPots[0]->gameObject().activeSelf()) << "emptied: stays hidden";
}

}  // namespace
}  // namespace quorva::games::texas::testing
