/*
 * Runs a small window loop and checks when its picture must be gathered again. Each turn fits the
 * canvases, runs a frame, advances the tweens and then asks the watch whether the picture is
 * still; if it is not, the changes are drawn and the watch is told so. Every table row gets a new
 * window, lets it settle, makes one change and looks at the next turn. Gathering and drawing are
 * checked apart, since a gathered picture may turn out unchanged.
 */
#include "apps/client/PictureWatch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/render/FrameTexture.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/UiTweens.h"
#include "tests/platform/render/RenderHarness.h"

namespace quorva::client {
namespace {

using render::testing::RenderHarness;

// Asks for a wake each frame while armed, as a focused field's caret or a playing animation
// does.
class Waker final : public engine::Cloneable<Waker> {
  public:
    bool armed = false;
    void onUpdate() override {
        if (armed) {
            // The request is made anew in every update, so it lasts as long as armed stays true
            // and ends with the first frame after it is cleared.
            scene()->wakeWithin(0.5);
        }
    }
};

std::shared_ptr<render::FrameTexture> frameOf(std::uint8_t shade) {
    auto t = std::make_shared<render::FrameTexture>("frame");
    // Four bytes per pixel, 8 * 8 * 4 = 256 in all, and each one is set to the shade, so all four
    // channels share one value.
    const std::vector<std::uint8_t> pixels(8 * 8 * 4, shade);
    t->assign(8, 8, pixels);
    return t;
}

// A window's loop in small: two overlapping canvases with an image, a text, a group, a video
// picture and one still to come, drawn only where the watch does not call the picture still.
struct Window {
    Window() {
        RenderHarness::box(h.canvas, "Back", {0, 0, 64, 64}, ui::Color{0, 0, 1, 1});
        image = RenderHarness::box(h.canvas, "Image", {4, 4, 16, 16}, ui::Color{1, 1, 1, 1})
                    .getComponent<ui::Image>();
        text = &RenderHarness::box(h.canvas, "Text", {0, 30, 64, 20}, std::nullopt)
                    .addComponent<ui::Text>();
        text->setText("7");
        engine::GameObject& g =
            RenderHarness::box(h.canvas, "Group", {24, 4, 16, 16}, ui::Color{1, 0, 0, 1});
        group = &g.addComponent<ui::CanvasGroup>();
        video = frameOf(255);
        RenderHarness::box(h.canvas, "Video", {44, 4, 16, 16}, std::nullopt)
            .addComponent<ui::RawImage>()
            .setTexture(video);
        pending = &RenderHarness::box(h.canvas, "Pending", {4, 44, 16, 16}, std::nullopt)
                       .addComponent<ui::RawImage>();
        waker = &h.canvas.addComponent<Waker>();
        // Over the first canvas while it sorts later: a green square.
        top = &h.scene.createObject("Top").addComponent<ui::Canvas>();
        top->setScreenSize({64, 64});
        top->setSortingOrder(1);
        // The cover lies over the lower-left quarter of Image. With sorting orders 1 and 0 it is
        // in front; the row that sets -1 puts it behind the opaque Back, which changes the pixels.
        RenderHarness::box(top->gameObject(), "Cover", {4, 4, 8, 8}, ui::Color{0, 1, 0, 1});
        h.canvas.getComponent<ui::Canvas>()->setSortingOrder(0);
    }
    // One turn; whether a picture was gathered (and in `drew`, whether it was drawn).
    bool turn(double dt = 0.01) {
        // The order matters: the frame and the tweens must have made their changes before the
        // watch is asked, or a change would be noticed one turn late. drew is cleared before the
        // early return, so a skipped turn never shows the value of the turn before.
        h.renderer->fitCanvases(h.scene);
        engine::runFrames(h.scene, h.clock, dt);
        tweener.update(dt);
        drew = false;
        if (watch.still(h.scene)) {
            return false;
        }
        drew = h.renderer->drawChanges(h.scene);
        watch.drawn();
        return true;
    }

    // Owns the scene that the pointers below lead into. Being declared first it is destroyed last,
    // after the tweener, which may still hold a tween on the image.
    RenderHarness h{64, 64};
    tween::Tweener tweener;
    PictureWatch watch;
    ui::Image* image = nullptr;
    ui::Text* text = nullptr;
    ui::CanvasGroup* group = nullptr;
    ui::Canvas* top = nullptr;
    std::shared_ptr<render::FrameTexture> video;
    ui::RawImage* pending = nullptr;  // its picture not there yet
    Waker* waker = nullptr;
    bool drew = false;
};

TEST(PictureWatch, EveryChangedPictureIsGatheredAndAnUnchangedOneIsNot) {
    struct Row {
        const char* what;
        std::function<void(Window&)> change;
        bool gathered;  // the next turn gathers the picture
        bool drawn;     // and finds it changed
    };
    const std::vector<Row> rows = {
        {"nothing", [](Window&) {}, false, false},
        {"a changed text", [](Window& w) { w.text->setText("8"); }, true, true},
        {"a running tween",
         [](Window& w) {
             tween::colorTo(w.tweener, *w.image, {0, 0, 0, 1}, 1.0);
         },
         true, true},
        {"a tween at a rate, between its steps",
         [](Window& w) {
             tween::colorTo(w.tweener, *w.image, {0, 0, 0, 1}, 1.0, tween::Options().withRate(2));
             // This turn takes in the start of the tween. At a rate of 2 the steps are half a
             // second apart, so the checked turn, at 0.1 + 0.01 s, falls between two of them and
             // has nothing to gather.
             w.turn(0.1);
         },
         false, false},
        {"an arriving image", [](Window& w) { w.pending->setTexture(frameOf(128)); }, true, true},
        {"a new video frame",
         [](Window& w) {
             const std::vector<std::uint8_t> dark(8 * 8 * 4, 20);
             // The texture object stays the same and gets new pixels, so no setter of the RawImage
             // is called; the watch has to notice the change in the texture's contents.
             w.video->assign(8, 8, dark);
         },
         true, true},
        {"a group's alpha", [](Window& w) { w.group->setAlpha(0.25f); }, true, true},
        {"a canvas's sorting order", [](Window& w) { w.top->setSortingOrder(-1); }, true, true},
        {"a moved element",
         [](Window& w) {
             w.image->gameObject().setLocalPosition({30, 40, 0});
         },
         true, true},
        {"a hidden element", [](Window& w) { w.image->gameObject().setActive(false); }, true, true},
        {"a wake asked (a caret's blink)", [](Window& w) { w.waker->armed = true; }, true, false},
    };
    for (const Row& row : rows) {
        Window w;
        // The first turn has to gather, as nothing has been drawn yet, and the second must not.
        // Without this settled state a gathered picture after the change would prove nothing.
        ASSERT_TRUE(w.turn()) << row.what << ": the first picture";
        EXPECT_FALSE(w.turn()) << row.what << ": settled";
        row.change(w);
        // turn has to run before drew is read, because it sets it. The armed waker is the row
        // where the two differ: the picture is gathered, yet nothing in it has changed.
        EXPECT_EQ(w.turn(), row.gathered) << row.what;
        EXPECT_EQ(w.drew, row.drawn) << row.what;
    }
}

TEST(PictureWatch, AForgottenPictureIsGatheredAgain) {
    Window w;
    w.turn();
    w.watch.forget();
    EXPECT_TRUE(w.turn());
    EXPECT_FALSE(w.turn());
}

}  // namespace
}  // namespace quorva::client
