/*
 * Measures how little the renderer does: whether a scene needs drawing, how many geometry calls a
 * frame takes, how many frames get drawn and how many pixels they touch. The renderer's counters
 * run on, so the tests take differences around the step they measure. Most timing goes through a
 * small screen whose frame loop advances the scene, then the tweens, then fits the canvases and
 * draws the changes. A screen has to be settled before a change is made, or the first drawing
 * would be counted with it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "platform/render/ImageTexture.h"

#include "platform/tween/NodeTweens.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "tests/platform/render/RenderHarness.h"

namespace quorva::render {
namespace {

using testing::RenderHarness;

TEST(FrameEconomy, AnIdleFrameNeedsNoDrawingAndATweenOrATypedCharacterMarksIt) {
    RenderHarness h(200, 100);
    auto& events = h.scene.createObject("EventSystem").addComponent<ui::EventSystem>();
    auto& box = RenderHarness::box(h.canvas, "Box", {10, 10, 50, 50}, ui::Color::red());
    auto& fieldObject =
        RenderHarness::box(h.canvas, "Field", {80, 10, 100, 40}, ui::Color::white());
    auto& field = fieldObject.addComponent<ui::InputField>();
    auto& text = RenderHarness::box(fieldObject, "Text", {0, 0, 100, 40}, std::nullopt)
                     .addComponent<ui::Text>();
    field.setTextComponent(&text);
    // This shot sets the picture that the following changed() calls compare with; each later shot
    // sets it anew.
    h.shoot();
    EXPECT_FALSE(h.renderer->changed(h.scene));
    engine::runFrames(h.scene, h.clock, 1.0 / 60, 10);
    EXPECT_FALSE(h.renderer->changed(h.scene)) << "frames without a change";

    tween::Tweener tweener;
    tween::colorTo(tweener, *box.getComponent<ui::Image>(), ui::Color::black(), 1.0);
    // The tweener is local to the test and moves only through these update calls; runFrames does
    // not advance it.
    tweener.update(0.1);
    EXPECT_TRUE(h.renderer->changed(h.scene)) << "a running tween";
    // With the 0.1 s before, this makes 1.1 s, past the tween's one second. The last colour is
    // then drawn by the shot, so a further update must leave nothing to draw.
    tweener.update(1.0);
    h.shoot();
    tweener.update(0.1);
    EXPECT_FALSE(h.renderer->changed(h.scene)) << "a finished tween";

    field.activate();
    EXPECT_TRUE(h.renderer->changed(h.scene)) << "the caret shows";
    h.shoot();
    EXPECT_FALSE(h.renderer->changed(h.scene));
    events.typeText("a");
    // The typed character is checked after a frame has run, not straight after typeText.
    engine::runFrames(h.scene, h.clock, 1.0 / 60);
    EXPECT_EQ(field.text(), "a");
    EXPECT_TRUE(h.renderer->changed(h.scene)) << "a typed character";
    h.shoot();
    // Forty frames are two thirds of a second, during which the caret goes off with no input at
    // all.
    engine::runFrames(h.scene, h.clock, 1.0 / 60, 40);
    EXPECT_TRUE(h.renderer->changed(h.scene)) << "the caret blinks off";
}

TEST(FrameEconomy, QuadsOfOneTextureInARowGoInOneGeometryCall) {
    RenderHarness h(200, 100);
    for (int i = 0; i < 20; ++i) {
        // Each box is 8 wide at a step of 9, so neighbours never touch. The blue value rises with
        // i, which shows that quads of different colours can still share a call.
        RenderHarness::box(h.canvas, "Box" + std::to_string(i),
                           {static_cast<float>(i * 9), 0, 8, 50},
                           ui::Color{0, 0, static_cast<float>(i) / 20, 1});
    }
    const std::size_t before = h.renderer->geometryCalls();
    const Pixels shot = h.shoot();
    EXPECT_EQ(h.renderer->geometryCalls() - before, 1u);
    // Box 19 starts at x = 171, so 175 is inside it. Its blue is 19/20 of 255, or 242. Pixel rows
    // count from the top while the box sits at the bottom, so row 75 is its middle.
    EXPECT_EQ(RenderHarness::at(shot, 9 * 19 + 4, 75), (testing::Rgba{0, 0, 242, 255}));

    // A text between two runs of boxes: where it lies over boxes drawn after it, it splits
    // them (drawing order is kept); beside them, the boxes still go in one call.
    struct Row {
        const char* where;
        ui::Rect rect;
        std::size_t calls;
    };
    // Three calls are the first ten boxes, the text and the last ten boxes. With the label above
    // the boxes the two runs can merge, which leaves one call for them and one for the text.
    const Row rows[] = {
        {"over the later boxes", {90, 0, 110, 50}, 3u},
        {"beside the boxes", {0, 50, 200, 50}, 2u},
    };
    for (const Row& row : rows) {
        auto& label = RenderHarness::box(h.canvas, "Label", row.rect, std::nullopt);
        label.addComponent<ui::Text>().setText("Hi");
        // Index 10 puts the label after boxes 0 to 9 and before box 10, which starts at x = 90,
        // just where the first row's rectangle begins.
        label.setSiblingIndex(10);
        const std::size_t again = h.renderer->geometryCalls();
        const Pixels labelled = h.shoot();
        EXPECT_EQ(h.renderer->geometryCalls() - again, row.calls) << row.where;
        EXPECT_EQ(RenderHarness::at(labelled, 9 * 19 + 4, 75), (testing::Rgba{0, 0, 242, 255}))
            << row.where;
        // Removed at once, so the next row again starts with twenty boxes and index 10 means the
        // same place.
        h.scene.destroyImmediate(label);
    }
}

// A lit screen: a panel, a label, an icon and a picture still to arrive, drawn the way the
// client's loop draws (a frame of the scene, then only what changed).
struct Screen {
    // Members are initialised in this order: the objects below are made in the harness's canvas
    // and the panel, so the harness must come first and the panel before its children.
    RenderHarness h{200, 100};
    engine::GameObject& panel =
        RenderHarness::box(h.canvas, "Panel", {0, 0, 200, 100}, ui::Color{0.2F, 0.2F, 0.3F, 1});
    engine::GameObject& label = RenderHarness::box(panel, "Label", {10, 60, 120, 30}, std::nullopt);
    engine::GameObject& icon =
        RenderHarness::box(panel, "Icon", {150, 10, 10, 10}, ui::Color::white());
    engine::GameObject& picture =
        RenderHarness::box(panel, "Picture", {10, 10, 40, 40}, ui::Color::white());
    tween::Tweener tweener;

    Screen() {
        // The lambda holds this, so a Screen has to stay where it was built; a copy or a moved one
        // would leave the scene asking through the old address.
        h.scene.setShownTest([this](const engine::GameObject& o) { return h.renderer->shows(o); });
        label.addComponent<ui::Text>().setText("Lobby");
        picture.getComponent<ui::Image>()->setEnabled(false);  // nothing arrived yet
        // These frames take up the first drawing, so that later counts hold just what a test
        // changes.
        frames(5);
    }
    void blink() {
        // Goes from the icon's colour to red and back without end, at the ambient rate, and
        // depends on the icon being shown.
        tween::colorTo(tweener, *icon.getComponent<ui::Image>(), ui::Color::red(), 1.0,
                       tween::Options{}
                           .withLoops(-1, tween::LoopType::PingPong)
                           .withRate(tween::kAmbientRate)
                           .whileShown(tween::shownOnScreen(icon)));
    }
    // A solid box over the icon, drawn after it.
    engine::GameObject& cover(ui::Rect rect) {
        return RenderHarness::box(panel, "Cover", rect, ui::Color::black());
    }
    // Frames of 1/60 s; how many of them drew.
    std::size_t frames(int count) {
        // The tweens are updated after the scene's frame but before drawing, so a new colour is
        // drawn in the same frame. The result is a difference, which leaves earlier frames out of
        // the count.
        const std::size_t before = h.renderer->framesDrawn();
        for (int i = 0; i < count; ++i) {
            engine::runFrames(h.scene, h.clock, 1.0 / 60);
            tweener.update(1.0 / 60);
            h.renderer->fitCanvases(h.scene);
            h.renderer->drawChanges(h.scene);
        }
        return h.renderer->framesDrawn() - before;
    }
};

std::shared_ptr<const ImageTexture> chequer() {
    image::Image img{2, 2, {255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255, 255, 0, 0, 255}};
    return std::make_shared<ImageTexture>("chequer", std::move(img));
}

TEST(FrameEconomy, ASettledScreenDrawsNothingAndEachChangeDrawsTheFramesItNeeds) {
    struct Row {
        const char* what;
        std::function<void(Screen&)> change;
        std::size_t drawn;  // frames drawn of the 60 after the change
    };
    const Row rows[] = {
        {"nothing", [](Screen&) {}, 0},
        {"a text changes", [](Screen& s) { s.label.getComponent<ui::Text>()->setText("Tables"); },
         1},
        {"the same text again",
         [](Screen& s) { s.label.getComponent<ui::Text>()->setText("Lobby"); }, 0},
        // White to red in even steps: each of its 30 frames shows another colour.
        {"a half-second tween",
         [](Screen& s) {
             // Half a second is 30 frames. Green and blue fall by 255 / 30 = 8.5 levels a frame,
             // so two successive frames never round to the same colour.
             tween::colorTo(s.tweener, *s.icon.getComponent<ui::Image>(), ui::Color::red(), 0.5,
                            tween::Options{}.withEase(tween::Ease::Linear));
         },
         30},
        {"a picture arrives",
         [](Screen& s) {
             auto* image = s.picture.getComponent<ui::Image>();
             image->setSprite(ImageTexture::sprite(chequer()));
             image->setEnabled(true);
         },
         1},
        {"an icon is hidden", [](Screen& s) { s.icon.setActive(false); }, 1},
        {"a hidden icon moves",
         [](Screen& s) {
             s.icon.setActive(false);
             // Takes up the drawing caused by hiding the icon, so the 60 counted frames hold the
             // move alone.
             s.frames(1);
             s.icon.setLocalPosition({100, 50, 0});
         },
         0},
        // An endless blink at the ambient rate: one frame a step, twelve a second.
        {"an endless blink",
         [](Screen& s) {
             s.blink();
             s.frames(1);
         },
         12},
        {"a hidden endless blink",
         [](Screen& s) {
             // Hidden and drawn before the blink starts, so the blink has no visible step to draw.
             s.icon.setActive(false);
             s.frames(1);
             s.blink();
         },
         0},
        {"an endless blink under a solid cover",
         [](Screen& s) {
             // The cover spans 140 to 170 by 0 to 30 and so encloses the icon at 150 to 160 by 10
             // to 20.
             s.cover({140, 0, 30, 30});
             s.frames(1);
             s.blink();
         },
         0},
        {"an endless blink half covered",
         [](Screen& s) {
             // Covers the left half of the icon; the strip from 155 to 160 still shows, so the
             // blink must go on being drawn.
             s.cover({150, 10, 5, 10});
             s.frames(1);
             s.blink();
             s.frames(1);
         },
         12},
    };
    for (const Row& row : rows) {
        // A fresh screen for each row keeps tweens and covers from reaching the next one.
        Screen screen;
        EXPECT_EQ(screen.frames(10), 0u) << row.what << ": a settled screen";
        row.change(screen);
        EXPECT_EQ(screen.frames(60), row.drawn) << row.what;
    }
}

TEST(FrameEconomy, ACoveredEndlessEffectAsksForNoFrameAndShowsAgainInPhase) {
    Screen covered, open;
    auto& cover = covered.cover({140, 0, 30, 30});
    // Both screens get the same number of frames before and after the blink starts, so their
    // colours can be compared at the end.
    for (Screen* s : {&covered, &open}) {
        s->frames(1);
        s->blink();
    }
    // The result is dropped: the call is made for its effect on the static state, so that the next
    // call speaks for the covered screen's thirty frames.
    tween::Tweener::nextStep();
    EXPECT_EQ(covered.frames(30), 0u);
    EXPECT_EQ(tween::Tweener::nextStep(), std::numeric_limits<double>::infinity())
        << "a covered effect takes no steps";
    // nextStep is static and shared by both tweeners, so the open screen runs its frames after
    // that check and not before.
    EXPECT_GT(open.frames(30), 0u);
    cover.setActive(false);
    for (Screen* s : {&covered, &open}) {
        s->frames(2);
    }
    const ui::Color a = covered.icon.getComponent<ui::Image>()->color();
    const ui::Color b = open.icon.getComponent<ui::Image>()->color();
    // Exact equality is meant: a blink that had paused under the cover would be thirty frames
    // behind.
    EXPECT_EQ(a.g, b.g) << "the blink goes on where it would have been";
    EXPECT_EQ(RenderHarness::at(covered.h.surface->readPixels(), 155, 85),
              RenderHarness::at(open.h.surface->readPixels(), 155, 85));
}

TEST(FrameEconomy, ASmallChangeDrawsOnlyItsRegionAndLeavesTheSamePictureAsAWholeFrame) {
    Screen screen;
    const std::uint64_t before = screen.h.renderer->pixelsDrawn();
    auto& icon = *screen.icon.getComponent<ui::Image>();
    icon.setColor(ui::Color::red());
    ASSERT_EQ(screen.frames(1), 1u);
    // The icon's 10 x 10 pixels and a pixel of margin round them.
    EXPECT_LE(screen.h.renderer->pixelsDrawn() - before, 12u * 12u);
    screen.label.getComponent<ui::Text>()->setText("Tables");
    // A move together with a new text: the place the label left has to be redrawn as well as the
    // one it now takes.
    screen.label.setLocalPosition({20, 70, 0});
    ASSERT_EQ(screen.frames(1), 1u);
    // Read before the full render below, which draws to the same surface and would overwrite it.
    const Pixels partly = screen.h.surface->readPixels();

    screen.h.renderer->render(screen.h.scene);
    const Pixels whole = screen.h.surface->readPixels();
    ASSERT_EQ(partly.rgba.size(), whole.rgba.size());
    EXPECT_TRUE(partly.rgba == whole.rgba);
    EXPECT_EQ(RenderHarness::at(whole, 155, 85), (testing::Rgba{255, 0, 0, 255}));
}

}  // namespace
}  // namespace quorva::render
