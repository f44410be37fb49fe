/*
 * Checks a ring slider whose values are knob positions, given as fractions of a full turn, with
 * each share running from a knob to the next one. The tests press and move the pointer at chosen
 * turns and distances from the centre, and run frames so that the slider can build its children
 * and sort its values. They compare the configured list, values, with the list in ring order,
 * m_Values. Arc fill, rotation and knob position are all checked against the same fractions.
 */
#include "common/slider/RadialMultiValueSlider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/slider/ExampleScript.h"
#include "platform/ui/Graphic.h"
#include "tests/platform/ui/UiScene.h"

namespace quorva::common {
namespace {

using ui::Vec2;
using ui::testing::UiScene;
using Slider = RadialMultiValueSlider;

class SliderTest : public ::testing::Test {
  protected:
    // Knob positions are expected relative to the middle of the box, so the pivot is centred
    // before the first frame.
    SliderTest() { ui::RectTransform::of(object).setPivot({0.5f, 0.5f}); }

    // A screen point at `turn` of a full turn, `distance` from the centre.
    Vec2 at(float turn, float distance = 50) const {
        const Vec2 c = ui::RectTransform::of(object).screenCenter();
        // A turn of 0.25 becomes a quarter circle, where the cosine is about 0 and the sine 1, so
        // the point lies the full distance along y.
        const float a = turn * 2 * std::numbers::pi_v<float>;
        return {c.x + distance * std::cos(a), c.y + distance * std::sin(a)};
    }
    // Searches the configured list, so it finds a value wherever sorting has put it in m_Values.
    // An unknown name throws and fails the test.
    const Slider::Value& value(const std::string& name) const {
        for (const auto& v : slider.values) {
            if (v->name == name) {
                return *v;
            }
        }
        throw std::out_of_range(name);
    }
    std::vector<std::string> order() const {
        std::vector<std::string> names;
        for (const auto& v : slider.m_Values) {
            names.push_back(v->name);
        }
        return names;
    }

    UiScene ui;
    // The box hangs under the canvas of ui, and the slider sits on the box, so these three members
    // must stay in this order.
    engine::GameObject& object = UiScene::box(ui.canvas, "Slider", {300, 200, 120, 120});
    Slider& slider = object.addComponent<Slider>();
};

TEST_F(SliderTest, DefaultValuesShareTheTurnAndArcsRunToTheNextKnob) {
    auto& example = ui.scene.createObject("Example").addComponent<ExampleScript>();
    example.slider = &slider;
    ui.frame();
    // The default knobs stand at 0, 0.2, 0.4 and 0.7. The gaps are 0.2, 0.2 and 0.3, and the last
    // runs from 0.7 round to 1, which gives 0.3.
    EXPECT_EQ(example.Rows(), (std::vector<ExampleScript::Row>{{"red", "20.0000%"},
                                                               {"green", "20.0000%"},
                                                               {"blue", "30.0000%"},
                                                               {"magenta", "30.0000%"}}));

    ASSERT_EQ(object.childCount(), 8u);  // arcs first, so every knob draws above them
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(object.child(i)->name(), "arc");
        EXPECT_EQ(object.child(i + 4)->name(), "knob");
    }
    const Slider::Value& blue = value("blue");
    ASSERT_TRUE(blue.image && blue.knob);
    EXPECT_NEAR(blue.image->fillAmount(), 0.3f, 1e-6f);
    EXPECT_EQ(blue.image->fillMethod(), ui::FillMethod::Radial360);
    EXPECT_FALSE(blue.image->fillClockwise());
    EXPECT_EQ(blue.image->color(), (ui::Color{0, 0, 1, 1}));
    // The blue arc begins at its own knob: 0.4 of 360 degrees is 144. The same 0.4 of a full
    // circle is 0.8 pi, used for the knob position below. Filling counter-clockwise follows the
    // direction in which the turn grows.
    EXPECT_NEAR(blue.image->gameObject().localEulerAngles().z, 144.0f, 1e-4f);
    const engine::Vector3 knobAt = blue.knob->gameObject().localPosition();
    EXPECT_NEAR(knobAt.x, 50 * std::cos(0.8f * std::numbers::pi_v<float>), 1e-4f);
    EXPECT_NEAR(knobAt.y, 50 * std::sin(0.8f * std::numbers::pi_v<float>), 1e-4f);
    EXPECT_EQ(blue.knob->sizeDelta(), (Vec2{20, 20}));
    EXPECT_FALSE(blue.knob->gameObject().getComponent<ui::Image>()->enabled());  // no picture
}

TEST_F(SliderTest, DraggingAKnobPastAnotherReordersTheArcs) {
    ui.frame();
    // Green stands at 0.2, so this press picks it up.
    ui.events.pointerDown(at(0.2f));
    for (float t = 0.25f; t <= 0.5f; t += 0.05f) {
        ui.events.pointerMove(at(t));
    }
    // Adding 0.05 in floats may step just past 0.5 and end the loop early, so the last position is
    // sent explicitly.
    ui.events.pointerMove(at(0.5f));
    EXPECT_NEAR(value("green").val, 0.5f, 1e-5f);
    // Green has passed blue at 0.4, yet the order holds during the drag. The new order is checked
    // after the release and one more frame.
    EXPECT_EQ(order(), (std::vector<std::string>{"red", "green", "blue", "magenta"}));
    ui.events.pointerUp(at(0.5f));
    EXPECT_EQ(slider.m_dragObj, nullptr);
    ui.frame();
    EXPECT_EQ(order(), (std::vector<std::string>{"red", "blue", "green", "magenta"}));
    // With knobs now at 0, 0.4, 0.5 and 0.7, red reaches to blue (0.4), blue to green (0.1), green
    // to magenta (0.2) and magenta round to red (0.3).
    EXPECT_NEAR(value("red").actualValue(), 0.4f, 1e-5f);
    EXPECT_NEAR(value("blue").actualValue(), 0.1f, 1e-5f);
    EXPECT_NEAR(value("green").actualValue(), 0.2f, 1e-5f);
    EXPECT_NEAR(value("magenta").actualValue(), 0.3f, 1e-5f);
    EXPECT_NEAR(value("blue").image->fillAmount(), 0.1f, 1e-5f);
}

TEST(RadialMultiValueSlider, APressTakesTheNearestKnobOnTheRingOnly) {
    struct Row {
        const char* name;
        std::vector<float> vals;
        float turn;
        float distance;
        const char* picked;  // none: nothing dragged
    };
    // In the first row 0.25 is equally far from 0 and 0.5, so the earlier value wins. In the
    // second, 0.95 is 0.05 from v0 across the zero point but 0.25 from v3. The last two rows press
    // at v1's exact turn, so only the distance can refuse them: 40 and 58 miss, while 54 still
    // hits.
    const Row rows[] = {
        {"between two: the first configured", {0.0f, 0.5f}, 0.25f, 50, "v0"},
        {"across zero", {0.0f, 0.2f, 0.4f, 0.7f}, 0.95f, 50, "v0"},
        {"nearest", {0.0f, 0.2f, 0.4f, 0.7f}, 0.65f, 54, "v3"},
        {"inside the ring", {0.0f, 0.2f, 0.4f, 0.7f}, 0.2f, 40, nullptr},
        {"outside the ring", {0.0f, 0.2f, 0.4f, 0.7f}, 0.2f, 58, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a new scene, so no drag or knob position carries over from the row before.
        UiScene s;
        auto& object = UiScene::box(s.canvas, "Slider", {300, 200, 120, 120});
        ui::RectTransform::of(object).setPivot({0.5f, 0.5f});
        auto& slider = object.addComponent<Slider>();
        slider.values.clear();
        for (std::size_t i = 0; i < row.vals.size(); ++i) {
            slider.values.push_back(
                std::make_shared<Slider::Value>("v" + std::to_string(i), ui::Color{}, row.vals[i]));
        }
        s.frame();
        const Vec2 c = ui::RectTransform::of(object).screenCenter();
        const float a = row.turn * 2 * std::numbers::pi_v<float>;
        const Vec2 press{c.x + row.distance * std::cos(a), c.y + row.distance * std::sin(a)};
        s.events.pointerDown(press);
        if (row.picked == nullptr) {
            EXPECT_EQ(slider.m_dragObj, nullptr);
            s.events.pointerMove(press + Vec2{0, 30});  // a drag after it moves nothing
            for (std::size_t i = 0; i < row.vals.size(); ++i) {
                // Compared exactly, since a press that picked nothing must leave the values
                // untouched.
                EXPECT_EQ(slider.values[i]->val, row.vals[i]);
            }
            continue;
        }
        ASSERT_NE(slider.m_dragObj, nullptr);
        EXPECT_EQ(slider.m_dragObj->name, row.picked);
        EXPECT_NEAR(slider.m_dragObj->val, row.turn, 1e-5f);  // the knob jumps to the pointer
    }
}

TEST_F(SliderTest, ASingleValueHasNoArcButKeepsItsShare) {
    slider.values = {std::make_shared<Slider::Value>("only", ui::Color::red(), 0.3f)};
    ui.frame();
    const Slider::Value& only = value("only");
    // The only value is its own next, so the gap to the next knob is zero and no arc is drawn. Its
    // share then falls back to its own position, 0.3, instead of 0.
    EXPECT_EQ(only.image->fillAmount(), 0.0f);
    EXPECT_EQ(only.next, &only);
    EXPECT_FLOAT_EQ(only.actualValue(), 0.3f);
}

TEST_F(SliderTest, ACopyHasItsOwnValuesAndChildren) {
    ui.frame();
    // Copied after a frame, when the original already has its arcs and knobs. The copy must build
    // its own eight children rather than end with sixteen, and must hold separate value objects,
    // or dragging one slider would move the other.
    engine::GameObject& copy = ui.scene.instantiate(object, &ui.canvas);
    ui.frame();
    auto* other = copy.getComponent<Slider>();
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(other->values.size(), 4u);
    EXPECT_NE(other->values[0], slider.values[0]);
    EXPECT_EQ(copy.childCount(), 8u);  // the copied children were replaced
    EXPECT_TRUE(other->values[0]->image->gameObject().isDescendantOf(copy));
}

}  // namespace
}  // namespace quorva::common
