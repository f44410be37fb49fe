/*
 * Sends pointer, key and text input to small scenes and checks which element reacts, in what order
 * and in which frame. Pointer and text calls act as they are made, while the per-frame queries are
 * read after a frame has run. Handlers write to local logs or counters, and each test compares
 * these with the exact sequence it expects. The later tests cover the reveal guard, text fields
 * and toggle groups on the same event system.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "tests/platform/ui/UiScene.h"

namespace quorva::ui {
namespace {

using testing::UiScene;

// Records every pointer notice on an element as "kind element".
void record(engine::GameObject& o, std::vector<std::string>& log) {
    auto& p = o.addComponent<PointerEvents>();
    // Copied into each handler, as this local ends with the call; the log belongs to the caller
    // and is held by reference.
    const std::string n = o.name();
    p.down.add([&log, n](const auto&) { log.push_back("down " + n); });
    p.up.add([&log, n](const auto&) { log.push_back("up " + n); });
    p.click.add([&log, n](const auto&) { log.push_back("click " + n); });
    p.enter.add([&log, n](const auto&) { log.push_back("enter " + n); });
    p.exit.add([&log, n](const auto&) { log.push_back("exit " + n); });
    p.beginDrag.add([&log, n](const auto&) { log.push_back("begin " + n); });
    p.drag.add([&log, n](const auto&) { log.push_back("drag " + n); });
    p.endDrag.add([&log, n](const auto&) { log.push_back("end " + n); });
}

TEST(EventSystem, PointerNoticesGoWhereThePlayerPressed) {
    struct Step {
        enum { Move, Down, Up } op;
        Vec2 at;
    };
    // A step needs no separate move: a release at a new place first produces the exit, enter and
    // drag notices of getting there. Enter goes to the parent before the child. The wobble of (5,
    // 2) stays below the drag distance, so it ends in a click, while a real drag ends in up and
    // end without one.
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> log;
    };
    // A at x 0..100, B at x 200..300, both y 0..100; C inside B's rectangle but drawn over it.
    const Case cases[] = {
        {"click",
         {{Step::Down, {50, 50}}, {Step::Up, {50, 50}}},
         {"enter A", "down A", "up A", "click A"}},
        {"release elsewhere: up to the pressed element, no click",
         {{Step::Down, {50, 50}}, {Step::Up, {250, 20}}},
         {"enter A", "down A", "exit A", "enter B", "begin A", "drag A", "up A", "end A"}},
        {"small wobble is still a click",
         {{Step::Down, {50, 50}}, {Step::Move, {55, 52}}, {Step::Up, {55, 52}}},
         {"enter A", "down A", "up A", "click A"}},
        {"release over nothing",
         {{Step::Down, {250, 20}}, {Step::Up, {500, 500}}},
         {"enter B", "down B", "exit B", "begin B", "drag B", "up B", "end B"}},
        {"topmost child takes the hit, the parent sees enter too",
         {{Step::Down, {250, 80}}, {Step::Up, {250, 80}}},
         {"enter B", "enter C", "down C", "up C", "click C"}},
        {"moving from child to parent exits only the child",
         {{Step::Move, {250, 80}}, {Step::Move, {250, 20}}},
         {"enter B", "enter C", "exit C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiScene ui;
        std::vector<std::string> log;
        // The canvas's lower-left corner is at (-400, -300) in its own space.
        auto& a = UiScene::box(ui.canvas, "A", {0, 0, 100, 100});
        auto& b = UiScene::box(ui.canvas, "B", {200, 0, 100, 100});
        // Given relative to B, so on the screen C covers y 60 to 100. That is why (250, 80) hits C
        // and (250, 20) hits B alone.
        auto& inner = UiScene::box(b, "C", {0, 60, 100, 40});
        // Parks the pointer away from the boxes before recording starts, so that the first step
        // has to produce its own enter notice.
        ui.events.pointerMove({-1000, -1000});
        record(a, log);
        record(b, log);
        record(inner, log);
        for (const Step& s : c.steps) {
            const Vec2 screen = s.at;
            switch (s.op) {
                case Step::Move:
                    ui.events.pointerMove(screen);
                    break;
                case Step::Down:
                    ui.events.pointerDown(screen);
                    break;
                case Step::Up:
                    ui.events.pointerUp(screen);
                    break;
            }
        }
        EXPECT_EQ(log, c.log);
    }
}

TEST(EventSystem, DriverClicksOnlyReachableButtons) {
    UiScene ui;
    auto& ok = UiScene::box(ui.canvas, "Ok", {10, 10, 100, 40});
    auto& button = ok.addComponent<Button>();
    int clicks = 0;
    button.onClick.add([&] { ++clicks; });
    EXPECT_TRUE(ui.driver.click("Canvas/Ok"));
    EXPECT_EQ(clicks, 1);

    // The driver reports whether the press could reach the element, not whether the button acted
    // on it, so a disabled button still gives true while the count stays at 1.
    button.setInteractable(false);
    EXPECT_TRUE(ui.driver.click("Canvas/Ok"));
    EXPECT_EQ(clicks, 1);
    button.setInteractable(true);

    // A group on the button's own object switches it off as well, without changing the button's
    // own setting.
    ok.addComponent<CanvasGroup>().setInteractable(false);
    EXPECT_TRUE(ui.driver.click("Canvas/Ok"));
    EXPECT_EQ(clicks, 1);
    // Switched back on so that the cover is the one reason left for the next click to fail.
    ok.getComponent<CanvasGroup>()->setInteractable(true);

    UiScene::box(ui.canvas, "Cover", {0, 0, 200, 200});  // later sibling: drawn on top
    EXPECT_FALSE(ui.driver.click("Canvas/Ok"));
    EXPECT_EQ(clicks, 1);
    // An unknown path is reported as a failed click.
    EXPECT_FALSE(ui.driver.click("Canvas/Missing"));
}

TEST(EventSystem, DriverPathsPickAmongChildrenOfOneName) {
    UiScene ui;
    auto& list = UiScene::box(ui.canvas, "List", {0, 0, 400, 100}, false);
    std::vector<engine::GameObject*> rows;
    for (float x : {0.0F, 100.0F, 200.0F}) {
        rows.push_back(&UiScene::box(list, "Row", {x, 0, 90, 90}));
    }
    // Makes Row[3] a real test: the list does have a fourth child, but the index counts among
    // children of the given name.
    UiScene::box(list, "Other", {300, 0, 90, 90});
    // A path without an index means the first match, the same as [0]. An index past the end,
    // empty, negative or followed by other characters finds nothing.
    const std::pair<const char*, engine::GameObject*> paths[] = {
        {"Canvas/List/Row", rows[0]},     {"Canvas/List/Row[0]", rows[0]},
        {"Canvas/List/Row[2]", rows[2]},  {"Canvas/List/Row[3]", nullptr},
        {"Canvas/List/Row[]", nullptr},   {"Canvas/List/Row[-1]", nullptr},
        {"Canvas/List/Row[1x]", nullptr},
    };
    for (const auto& [path, found] : paths) {
        EXPECT_EQ(ui.driver.find(path), found) << path;
    }
    int clicks = 0;
    // Just this row has a button, so the count rises only if the index led to it.
    rows[1]->addComponent<Button>().onClick.add([&] { ++clicks; });
    EXPECT_TRUE(ui.driver.click("Canvas/List/Row[1]"));
    EXPECT_EQ(clicks, 1);
}

TEST(EventSystem, KeysCountForOneFrameAndTabFindsTheFieldBelow) {
    UiScene ui;
    auto& user = UiScene::box(ui.canvas, "User", {100, 400, 200, 40});
    auto& pass = UiScene::box(ui.canvas, "Pass", {100, 300, 200, 40});
    auto& userField = user.addComponent<InputField>();
    auto& passField = pass.addComponent<InputField>();
    passField.entry().setContentType(ContentType::Password);
    std::vector<std::string> log;
    userField.onEndEdit().add([&](const std::string& t) { log.push_back("end user " + t); });
    passField.onSubmit().add([&](const std::string& t) { log.push_back("submit pass " + t); });

    // Typing also selects and focuses the field, as the next two checks show.
    ASSERT_TRUE(ui.driver.type("Canvas/User", "bob"));
    EXPECT_EQ(ui.events.selected(), &user);
    EXPECT_TRUE(userField.isFocused());

    ui.driver.pressKey(Key::Tab);
    ui.frame();
    // The key was pressed before the frame and is reported during it; the frame after it no longer
    // reports it.
    EXPECT_TRUE(ui.events.keyDownThisFrame(Key::Tab));
    EXPECT_FALSE(ui.events.keyDownThisFrame(Key::Return));
    // Pass has the same x range as User and lies 100 lower, which makes it the neighbour below.
    auto* below = userField.findSelectableOnDown();
    ASSERT_EQ(below, &passField);
    // Moving the selection ends the edit in User, which logs "end user bob" before anything is
    // typed into Pass.
    ui.events.setSelected(&below->gameObject());  // what a form does on Tab
    ui.frame();
    EXPECT_FALSE(ui.events.keyDownThisFrame(Key::Tab));

    ui.events.typeText("pw");
    // Return submits straight away, with no frame in between, and takes the focus from the field.
    // The text read back is the real one even though the content type is Password.
    ui.driver.pressKey(Key::Return);
    EXPECT_EQ(passField.text(), "pw");
    EXPECT_FALSE(passField.isFocused());
    EXPECT_EQ(log, (std::vector<std::string>{"end user bob", "submit pass pw"}));

    // The positions are unchanged, so the navigation mode alone removes the neighbour.
    userField.setNavigation(NavigationMode::None);
    EXPECT_EQ(userField.findSelectableOnDown(), nullptr);
}

TEST(EventSystem, PressesAndReleasesCountForTheNextFrame) {
    UiScene ui;
    ui.frame();
    EXPECT_FALSE(ui.events.pointerDownThisFrame());
    EXPECT_FALSE(ui.events.pointerUpThisFrame());

    // Both halves must be remembered until the next frame; looking just at the button's state in
    // that frame would miss the tap.
    ui.events.pointerDown({10, 20});  // a whole tap between two frames
    ui.events.pointerUp({30, 40});
    ui.frame();
    EXPECT_TRUE(ui.events.pointerDownThisFrame());
    EXPECT_TRUE(ui.events.pointerUpThisFrame());
    EXPECT_FALSE(ui.events.pointerHeld());
    // The position of the release, not of the press at (10, 20).
    EXPECT_EQ(ui.events.releasePosition(), (Vec2{30, 40}));

    ui.events.pointerDown({50, 50});
    // The first of the two frames takes up the press, and by the second it is no longer new,
    // though the pointer is still held.
    ui.frame(2);  // held on: no new press
    EXPECT_FALSE(ui.events.pointerDownThisFrame());
    EXPECT_FALSE(ui.events.pointerUpThisFrame());
    EXPECT_TRUE(ui.events.pointerHeld());
}

// A tile, and a box that pops up over it: a press and its click go to what was there when the
// press began, and with the reveal guard to what was there a short while before.
TEST(EventSystem, APopUpTakesNoClickThatBeganBeforeItOrJustAfterIt) {
    struct Case {
        const char* name;
        double guard;         // the event system's reveal guard
        bool popsUpMidPress;  // between the press and its release
        double secondsShown;  // else shown this long before the press
        const char* clickedOn;
    };
    // With a guard of 0.3 seconds, a box shown for 0.1 is too new and the tile beneath gets the
    // click, while one shown for 0.4 takes it. With a guard of 0 the box takes a press at once.
    const Case cases[] = {
        {"pops up between press and release", 0, true, 0, "tile"},
        {"pops up between press and release, guarded", 0.3, true, 0, "tile"},
        {"pressed 100 ms after it appeared, guarded", 0.3, false, 0.1, "tile"},
        {"pressed 400 ms after it appeared, guarded", 0.3, false, 0.4, "box"},
        {"scripted press at once, unguarded", 0, false, 0, "box"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiScene ui;
        ui.events.setRevealGuard(c.guard);
        std::string clicked;
        auto& tile = UiScene::box(ui.canvas, "Tile", {100, 100, 200, 100});
        tile.addComponent<Button>().onClick.add([&] { clicked += "tile"; });
        // Gives the tile some time on screen first, so that the box is the new element when the
        // press comes.
        ui.frame(30);
        // The box is created after the tile and surrounds it, so it lies on top at the pressed
        // point (200, 150).
        const auto popUp = [&] {
            auto& box = UiScene::box(ui.canvas, "Box", {50, 50, 300, 200});
            box.addComponent<Button>().onClick.add([&] { clicked += "box"; });
        };
        if (!c.popsUpMidPress) {
            popUp();
            // Time passes here without a frame, so the guard has to work from the clock.
            ui.clock.advance(c.secondsShown);
        }
        ui.events.pointerDown({200, 150});
        if (c.popsUpMidPress) {
            popUp();
            // Lets a frame run with the box under the held pointer, which must not hand it the
            // press.
            ui.frame();
        }
        ui.events.pointerUp({200, 150});
        // The handlers append, so a click that reached both would read "tilebox" or "boxtile" and
        // fail.
        EXPECT_EQ(clicked, c.clickedOn);
    }
}

// A field 100 wide; the fixed measurer gives 7 pixels a letter at the default size.
TEST(InputField, ALongTextKeepsItsEndInViewAndTheLimitShows) {
    UiScene ui;
    auto& field = UiScene::box(ui.canvas, "Field", {100, 100, 100, 30});
    auto& label = UiScene::box(field, "Text", {0, 0, 100, 30}, false);
    auto& text = label.addComponent<Text>();
    auto& input = field.addComponent<InputField>();
    input.setTextComponent(&text);

    ASSERT_TRUE(ui.driver.type("Canvas/Field", "abcdefghijklmnopqrstuvwxyz"));
    EXPECT_EQ(input.text(), "abcdefghijklmnopqrstuvwxyz");
    // Thirteen letters take 91 of the 100 pixels. The label holds this visible part, while the
    // field's own text stays whole.
    EXPECT_EQ(text.text(), "nopqrstuvwxyz");  // the end, the caret after it
    // One more letter at the end pushes one out at the front.
    ui.events.typeText("!");
    EXPECT_EQ(text.text(), "opqrstuvwxyz!");
    ui.events.setSelected(nullptr);
    EXPECT_EQ(text.text(), "abcdefghijklmnopqrstuvwxyz!");  // left: read from the start

    input.setText("");
    input.entry().setCharacterLimit(5);
    // Taken before anything is refused, because the shake moves the label and must bring it back
    // here.
    const Vec2 home = RectTransform::of(label).anchoredPosition();
    ASSERT_TRUE(ui.driver.type("Canvas/Field", "abcde"));
    ui.frame();
    EXPECT_TRUE(input.entry().full());
    // Reaching the limit is no error; the shake starts with the first letter that is refused.
    EXPECT_FALSE(input.shaking());
    ui.events.typeText("f");  // one past the limit
    EXPECT_EQ(input.text(), "abcde");
    EXPECT_TRUE(input.shaking());
    ui.frame(3);
    EXPECT_NE(RectTransform::of(label).anchoredPosition(), home);
    // Long enough for the shake to run out; the label must then be exactly at home, with no drift
    // left over.
    ui.frame(30);
    EXPECT_FALSE(input.shaking());
    EXPECT_EQ(RectTransform::of(label).anchoredPosition(), home);
}

TEST(Toggle, GroupAnnouncesOldOffBeforeNewOnAndCodeSetsLikeAPress) {
    UiScene ui;
    auto& groupObject = UiScene::box(ui.canvas, "Tabs", {0, 0, 300, 50}, false);
    auto& group = groupObject.addComponent<ToggleGroup>();
    std::vector<std::string> log;
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        const std::string name = "T" + std::to_string(i);
        auto& o = UiScene::box(groupObject, name, {static_cast<float>(i) * 100, 0, 100, 50});
        auto& t = o.addComponent<Toggle>();
        t.setGroup(&group);
        // The name is a local of the loop, so it is copied into the handler.
        t.onValueChanged.add(
            [&log, name](bool on) { log.push_back(name + (on ? " on" : " off")); });
        toggles.push_back(&t);
    }
    ASSERT_TRUE(ui.driver.click("Canvas/Tabs/T0"));
    ASSERT_TRUE(ui.driver.click("Canvas/Tabs/T2"));
    ASSERT_TRUE(ui.driver.click("Canvas/Tabs/T2"));  // the on toggle stays on
    toggles[1]->setIsOn(true);
    // Already on, so nothing is announced a second time.
    toggles[1]->setIsOn(true);
    // Code may leave the group with no toggle on, although pressing the one that is on cannot.
    group.setAllTogglesOff();
    EXPECT_EQ(log,
              (std::vector<std::string>{"T0 on", "T0 off", "T2 on", "T2 off", "T1 on", "T1 off"}));
    EXPECT_FALSE(group.anyTogglesOn());

    Toggle& single = UiScene::box(ui.canvas, "Mute", {500, 0, 50, 50}).addComponent<Toggle>();
    std::vector<bool> seen;
    single.onValueChanged.add([&](bool on) { seen.push_back(on); });
    // A new toggle is off, so this changes nothing and is not recorded.
    single.setIsOn(false);
    single.setIsOn(true);
    // Without a group, a press on a toggle that is on turns it off; that is the false in the list.
    // The silent set after it adds nothing.
    ASSERT_TRUE(ui.driver.click("Canvas/Mute"));
    single.setIsOnWithoutNotify(true);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace quorva::ui
