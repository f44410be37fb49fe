/*
 * Checks which font size and which cut a Text chooses for a given box, and when the caret of an
 * InputField is visible. The fitting tests ask a bare Text directly, with no scene. The caret test
 * needs time and typed input, so it works through a Field in a UiScene: focus first, then frames
 * that drive the blinking.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/InputField.h"
#include "tests/platform/ui/UiScene.h"

namespace quorva::ui {
namespace {

using testing::UiScene;

// With the fixed measurer a code point is half its size wide and a line 1.25 x its size high.
TEST(TextFit, ALabelThatDoesNotFitShrinksThenCuts) {
    struct Case {
        const char* name;
        TextOverflow overflow;
        bool wrap;
        const char* text;
        Vec2 box;
        int size;
        bool cut;
        const char* shown;
    };
    const Case cases[] = {
        {"fits as it is", TextOverflow::Shrink, false, "Login", {200, 40}, 20, false, ""},
        // 10 code points at 20 take 100: at 16 they take 80.
        {"shrinks to the largest size that fits",
         TextOverflow::Shrink,
         false,
         "Play guest",
         {80, 40},
         16,
         false,
         ""},
        {"too high shrinks too", TextOverflow::Shrink, false, "Go", {200, 15}, 12, false, ""},
        // At the least size 10 each code point takes 5: 8 fit with the ellipsis.
        {"shrinks to the least size, then cuts",
         TextOverflow::Shrink,
         false,
         "Forgot your password",
         {40, 40},
         10,
         true,
         "Forgot\xE2\x80\xA6"},
        {"cuts without shrinking",
         TextOverflow::Ellipsis,
         false,
         "Activation code",
         {100, 40},
         20,
         true,
         "Activatio\xE2\x80\xA6"},
        {"cut at a space drops the space",
         TextOverflow::Ellipsis,
         false,
         "Log in now",
         {50, 40},
         20,
         true,
         "Log\xE2\x80\xA6"},
        {"wrapped text cuts what does not fit the height",
         TextOverflow::Ellipsis,
         true,
         "one two three four",
         {80, 25},
         20,
         true,
         "one two\xE2\x80\xA6"},
        {"overflow spills",
         TextOverflow::Overflow,
         false,
         "Activation code",
         {10, 10},
         20,
         false,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Text t;
        t.setText(c.text);
        t.setFontSize(20);
        t.setOverflow(c.overflow);
        t.setWrap(c.wrap);
        const FittedText f = t.fitted(c.box);
        EXPECT_EQ(f.size, c.size);
        EXPECT_EQ(f.cut, c.cut);
        EXPECT_EQ(f.text, c.shown);
    }
}

// One Text and one box size serve throughout, so a fit kept from an earlier text or font size
// would fail.
TEST(TextFit, TheFitFollowsTheText) {
    Text t;
    t.setFontSize(20);
    t.setOverflow(TextOverflow::Shrink);
    t.setWrap(false);
    t.setText("Go");
    EXPECT_EQ(t.fitted({40, 40}).size, 20);
    t.setText("Go away");  // 7 code points: 11 wide at most
    EXPECT_EQ(t.fitted({40, 40}).size, 11);
    // "Go away" would still fit at 11, but the fit does not grow past the size that was set.
    t.setFontSize(10);
    EXPECT_EQ(t.fitted({40, 40}).size, 10);
}

// Members are built in the order of declaration: ui has to come before box, and box before field
// and text.
struct Field {
    UiScene ui;
    engine::GameObject& box = UiScene::box(ui.canvas, "Name", {0, 0, 200, 40});
    InputField& field = box.addComponent<InputField>();
    Text& text = UiScene::box(box, "Text", {0, 0, 200, 40}, false).addComponent<Text>();
    Field() { field.setTextComponent(&text); }
};

TEST(Caret, BlinksWhileTheFieldIsFocusedAndShowsAgainOnTyping) {
    Field f;
    f.ui.frame();
    EXPECT_FALSE(f.field.caretVisible());
    f.field.activate();
    EXPECT_TRUE(f.field.caretVisible());
    f.ui.frame(33);  // 0.55 s
    EXPECT_FALSE(f.field.caretVisible());
    // Typing restarts the blink; otherwise the caret would still be in its hidden half one frame
    // later.
    f.ui.events.typeText("a");
    f.ui.frame();
    EXPECT_EQ(f.field.text(), "a");
    EXPECT_TRUE(f.field.caretVisible());
    f.ui.frame(60);  // one whole period later it shows again
    EXPECT_TRUE(f.field.caretVisible());
    f.ui.events.setSelected(nullptr);
    EXPECT_FALSE(f.field.caretVisible());
}

}  // namespace
}  // namespace quorva::ui
