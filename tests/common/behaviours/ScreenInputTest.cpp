/*
 * Drives touch, drag and keyboard behaviours through a simulated canvas: input goes in through the
 * event system or the driver, a frame lets the components react, and the test reads back
 * visibility, positions or events. Because components notice many changes only when a frame runs,
 * the place of each frame() call is part of what is tested. The slide-screen tests replace the
 * device's keyboard height with a function, so they can change or break the reading at will.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "common/behaviours/Drag.h"
#include "common/behaviours/HideIfClickOutsideVO.h"
#include "common/behaviours/InputfieldSlideScreen.h"
#include "common/behaviours/SubmitInputField.h"
#include "tests/platform/ui/UiScene.h"

namespace quorva::common {
namespace {

using ui::Vec2;
using ui::testing::UiScene;

struct ScreenInputTest : ::testing::Test {
    UiScene ui;
};

TEST(HideIfClickOutsideVO, PanelHidesOnlyOnATouchOutsideIt) {
    struct Row {
        const char* name;
        bool shown;
        Vec2 at;
        bool shownAfter;
    };
    // The panel covers 100 to 200 on both axes, so (150, 150) lies inside it and (500, 500)
    // outside.
    const Row rows[] = {
        {"inside", true, {150, 150}, true},
        {"outside", true, {500, 500}, false},
        {"while hidden", false, {500, 500}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        UiScene s;
        auto& panel = UiScene::box(s.canvas, "Panel", {100, 100, 100, 100});
        panel.setActive(row.shown);
        s.scene.createObject("Hider").addComponent<HideIfClickOutsideVO>().panel = &panel;
        s.frame();
        // Press and release both happen before the next frame, so a check of whether a touch is
        // down during that frame would miss the tap.
        s.events.pointerDown(row.at);
        s.events.pointerUp(row.at);  // a tap between two frames
        s.frame();
        EXPECT_EQ(panel.activeSelf(), row.shownAfter);
    }

    UiScene s;  // the latest scene's event system is the current one
    auto& panel = UiScene::box(s.canvas, "Panel", {100, 100, 100, 100});
    s.scene.createObject("Hider").addComponent<HideIfClickOutsideVO>().panel = &panel;
    s.events.pointerMove({500, 500});  // no touch: stays
    s.frame(2);
    EXPECT_TRUE(panel.activeSelf());
    s.events.pointerDown({150, 150});
    s.frame();
    s.events.pointerMove({500, 500});  // held and moved out
    // The touch began inside, so hiding here shows that the current position of a held touch
    // counts, not just where it started.
    s.frame();
    EXPECT_FALSE(panel.activeSelf());
}

TEST_F(ScreenInputTest, DraggedObjectFollowsThePointer) {
    auto& box = UiScene::box(ui.canvas, "Box", {100, 100, 40, 40});
    auto& drag = box.addComponent<Drag>();
    ui.frame();
    // Ten moves of (10, 5) from the box's centre at (120, 120). The first is about 11.2 pixels
    // long, so it already starts the drag, and offset holds the pointer's position there, (130,
    // 125). The box ends at the pointer's last position, (220, 170).
    ASSERT_TRUE(ui.driver.drag("Canvas/Box", {100, 50}, 10));
    EXPECT_EQ(box.position(), (engine::Vector3{220, 170, 0}));
    // The drag began at the first move beyond the drag threshold (10 pixels).
    EXPECT_EQ(drag.offset, (engine::Vector3{130, 125, 0}));
}

TEST_F(ScreenInputTest, SubmitFieldTellsOnceHowItsKeyboardClosed) {
    struct Row {
        const char* name;
        void (*close)(UiScene&, SubmitInputField&);
        std::vector<std::string> heard;
    };
    const Row rows[] = {
        {"return",
         [](UiScene& s, SubmitInputField&) { s.driver.pressKey(ui::Key::Return); },
         {"done"}},
        {"done key", [](UiScene&, SubmitInputField& f) { f.entry().keyboardDone(); }, {"done"}},
        {"cancel key",
         [](UiScene&, SubmitInputField& f) { f.entry().keyboardCancel(); },
         {"cancel"}},
        {"tap elsewhere",
         [](UiScene& s, SubmitInputField&) { s.driver.click("Canvas/Other"); },
         {"cancel"}},
    };
    for (const Row& row : rows) {
        // Without the frame the keyboard opens and closes before the field has had a frame to see
        // it open; the event must come all the same.
        for (bool frameBetween : {true, false}) {
            SCOPED_TRACE(std::string(row.name) + (frameBetween ? "" : ", in one frame"));
            UiScene s;
            UiScene::box(s.canvas, "Other", {400, 400, 50, 50});
            auto& field = UiScene::box(s.canvas, "Search", {100, 100, 200, 40})
                              .addComponent<SubmitInputField>();
            std::vector<std::string> heard;
            field.onKeyboardDone().add([&] { heard.push_back("done"); });
            field.onKeyboardCancel().add([&] { heard.push_back("cancel"); });
            s.frame(2);
            EXPECT_TRUE(heard.empty());  // never opened

            ASSERT_TRUE(s.driver.type("Canvas/Search", "ann"));
            if (frameBetween) {
                s.frame();
            }
            row.close(s, field);
            // Several frames, so that an event sent again on a later frame would show up in heard.
            s.frame(3);
            EXPECT_EQ(heard, row.heard);
        }
    }
}

class SlideScreenTest : public ScreenInputTest {
  protected:
    SlideScreenTest() {
        field.addComponent<ui::InputField>();
        slide.panel = &panel;
        // The function reads the member at each call, so a test changes the keyboard's height by
        // assigning to keyboard.
        slide.keyboardHeightSource = [this] { return keyboard; };
        ui.frame();
        // Taken after the first frame and before an edit, so this is the position the panel must
        // come back to.
        rest = panel.localPosition();
    }
    float raised(float ratio) const { return rest.y + ratio * screenHeight; }

    engine::GameObject& panel = UiScene::box(ui.canvas, "Panel", {0, 0, 800, 300}, false);
    engine::GameObject& field = UiScene::box(panel, "Field", {10, 10, 200, 40});
    InputfieldSlideScreen& slide = field.addComponent<InputfieldSlideScreen>();
    float keyboard = 0;
    float screenHeight = ui::Canvas::defaultScreenSize().y;
    engine::Vector3 rest{};
};

TEST_F(SlideScreenTest, PanelRisesWithEachNewKeyboardHeightAndReturnsAfterEditing) {
    // With a height of 0 the raised and resting positions would be equal and the checks below
    // would prove nothing.
    ASSERT_NE(screenHeight, 0.0f);
    EXPECT_TRUE(field.getComponent<ui::InputField>()->hideMobileInput());
    keyboard = 0.3f;
    ui.frame();
    EXPECT_EQ(panel.localPosition(), rest);  // not edited yet

    ASSERT_TRUE(ui.driver.click("Canvas/Panel/Field"));
    ui.frame();
    EXPECT_FLOAT_EQ(panel.localPosition().y, raised(0.3f));
    ui.frame();
    EXPECT_FLOAT_EQ(panel.localPosition().y, raised(0.3f));  // same height: no more
    keyboard = 0.35f;
    ui.frame();
    // A changed height is added on top of the present position and does not replace the earlier
    // rise: 0.3 + 0.35 = 0.65 of the screen above rest.
    EXPECT_FLOAT_EQ(panel.localPosition().y, raised(0.3f) + 0.35f * screenHeight);
    EXPECT_FLOAT_EQ(slide.currentKeyboardHeightRatio, 0.35f);

    // Losing the selection ends the edit, which drops both the rise and the remembered ratio.
    ui.events.setSelected(nullptr);
    ui.frame();
    EXPECT_EQ(panel.localPosition(), rest);
    EXPECT_EQ(slide.currentKeyboardHeightRatio, 0.0f);
}

TEST_F(SlideScreenTest, KeyboardThatVanishesOrCannotBeReadLeavesThePanelAtRest) {
    keyboard = 0.3f;
    ASSERT_TRUE(ui.driver.click("Canvas/Panel/Field"));
    ui.frame();
    keyboard = 0;  // hidden while the field still edits
    ui.frame();
    EXPECT_EQ(panel.localPosition(), rest);
    ui.events.setSelected(nullptr);
    ui.frame();
    EXPECT_EQ(panel.localPosition(), rest);

    // An exception from the source is caught and read as a height of 0, so the panel does not
    // move.
    slide.keyboardHeightSource = []() -> float { throw std::runtime_error("no activity"); };
    ASSERT_TRUE(ui.driver.click("Canvas/Panel/Field"));
    ui.frame();
    EXPECT_EQ(slide.GetKeyboardHeightRatio(), 0.0f);
    EXPECT_EQ(panel.localPosition(), rest);
}

TEST_F(ScreenInputTest, SlideScreenFallsBackToTheSceneObjectNamedEmptyObject) {
    auto& fallback = UiScene::box(ui.canvas, "Empty Object", {0, 0, 100, 100}, false);
    auto& field = UiScene::box(ui.canvas, "Field", {300, 300, 200, 40});
    field.addComponent<ui::InputField>();
    auto& slide = field.addComponent<InputfieldSlideScreen>();
    slide.keyboardHeightSource = [] { return 0.25f; };
    ui.frame();
    // No panel was assigned, so the component has looked one up by name by the end of its first
    // frame; the fallback object must exist before then.
    EXPECT_EQ(slide.panel.get(), &fallback);
    const float before = fallback.localPosition().y;
    ASSERT_TRUE(ui.driver.click("Canvas/Field"));
    ui.frame();
    EXPECT_FLOAT_EQ(fallback.localPosition().y, before + 0.25f * ui::Canvas::defaultScreenSize().y);
}

}  // namespace
}  // namespace quorva::common
