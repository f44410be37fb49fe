/*
 * Drives a drop-down through simulated pointer input and direct calls, and checks its list, its
 * value and the choices it announces. The fixture builds the control, a caption child and a
 * separate button that shows whether clicks leak past the open list. Tests act through the scene's
 * driver and run frames so that a closed list is gone from the tree before they look for it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "tests/platform/ui/UiScene.h"

namespace quorva::ui {
namespace {

using testing::UiScene;

// A drop-down "Canvas/Choice" with options A, B, C and a caption, recording announced choices.
struct DropdownScene : UiScene {
    explicit DropdownScene(Rect at = {100, 400, 200, 40})
        : choice(box(canvas, "Choice", at)), dropdown(choice.addComponent<Dropdown>()) {
        engine::GameObject& caption = box(choice, "Caption", {0, 0, 200, 40}, false);
        dropdown.setCaption(&caption.addComponent<Text>());
        dropdown.addOptions({"A", "B", "C"});
        // Added after the options, so chosen cannot hold a notice from the setup above.
        dropdown.onValueChanged.add([this](int v) { chosen.push_back(v); });
        engine::GameObject& other = box(canvas, "Other", {650, 0, 100, 100});
        other.addComponent<Button>().onClick.add([this] { ++otherClicks; });
        frame();
    }
    // Declared before dropdown because members are initialised in declaration order and dropdown's
    // initialiser uses choice.
    engine::GameObject& choice;
    Dropdown& dropdown;
    std::vector<int> chosen;
    int otherClicks = 0;
};

TEST(DropdownList, OpensChoosesAndClosesLikeAPlayer) {
    DropdownScene s;
    ASSERT_TRUE(s.driver.click("Canvas/Choice"));
    s.frame();
    ASSERT_TRUE(s.dropdown.isShown());
    EXPECT_EQ(s.driver.textOf("Canvas/DropdownList/Option2"), "C");
    const auto* first = s.driver.find("Canvas/DropdownList/Option0")->getComponent<RectTransform>();
    // The control spans y 400 to 440 and a row is 40 high, so Option0 spans 360 to 400 and its
    // centre is at 380.
    EXPECT_EQ(first->screenCenter(), (Vec2{200, 380})) << "rows start right below the control";
    EXPECT_EQ(first->size(), (Vec2{200, 40}));

    ASSERT_TRUE(s.driver.click("Canvas/DropdownList/Option2"));
    s.frame();
    EXPECT_FALSE(s.dropdown.isShown());
    EXPECT_EQ(s.driver.find("Canvas/DropdownList"), nullptr);
    EXPECT_EQ(s.dropdown.value(), 2);
    EXPECT_EQ(s.driver.textOf("Canvas/Choice"), "C");

    // A click outside closes the list and reaches nothing under it.
    ASSERT_TRUE(s.driver.click("Canvas/Choice"));
    // No frame has run since the click, so the list has to be shown at once.
    ASSERT_TRUE(s.dropdown.isShown());
    EXPECT_FALSE(s.driver.click("Canvas/Other")) << "covered by the open list's blocker";
    // The centre of Other, pressed by position because the driver refuses the covered path.
    s.driver.clickAt({700, 50});
    s.frame();
    EXPECT_FALSE(s.dropdown.isShown());
    EXPECT_EQ(s.otherClicks, 0);
    EXPECT_TRUE(s.driver.click("Canvas/Other"));
    EXPECT_EQ(s.otherClicks, 1);

    // Picking the current option again announces nothing.
    EXPECT_TRUE(s.driver.choose("Canvas/Choice", 2));
    EXPECT_TRUE(s.driver.choose("Canvas/Choice", 0));
    s.frame();
    // The 2 comes from the first click on Option2, the 0 from the last pick.
    EXPECT_EQ(s.chosen, (std::vector<int>{2, 0}));
    EXPECT_FALSE(s.dropdown.isShown());
    s.dropdown.show();  // the scene goes away with the list open
}

TEST(DropdownList, RefusedPicksAndPlacement) {
    {
        DropdownScene s;
        EXPECT_FALSE(s.driver.choose("Canvas/Choice", 3)) << "no such option";
        EXPECT_FALSE(s.driver.choose("Canvas/Other", 0)) << "not a drop-down";
        // Starts the disabled case from a closed list, whatever the refused picks left behind.
        s.dropdown.hide();
        s.dropdown.setInteractable(false);
        EXPECT_FALSE(s.driver.choose("Canvas/Choice", 1));
        EXPECT_FALSE(s.dropdown.isShown());
        EXPECT_TRUE(s.chosen.empty());
    }
    {
        // No room below: the list opens upwards from the control's top.
        DropdownScene s({100, 20, 200, 40});
        s.dropdown.show();
        const auto* last =
            s.driver.find("Canvas/DropdownList/Option2")->getComponent<RectTransform>();
        // The control spans y 20 to 60, and three rows of 40 do not fit in the 20 below it. Opened
        // upwards, the last option sits nearest the control, at 60 to 100.
        EXPECT_EQ(last->screenCenter(), (Vec2{200, 80}));
        // Hiding the control takes its list away.
        s.choice.setActive(false);
        s.frame();
        EXPECT_FALSE(s.dropdown.isShown());
        EXPECT_EQ(s.driver.find("Canvas/DropdownList"), nullptr);
    }
}

}  // namespace
}  // namespace quorva::ui
