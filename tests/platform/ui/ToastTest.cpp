/*
 * Checks the timing of two widgets that animate over frames, a toast with a message queue and a
 * progress bar, by advancing the scene at 60 frames a second and reading their graphics.
 */
#include <gtest/gtest.h>

#include "platform/ui/ProgressIndicator.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Toast.h"
#include "tests/platform/ui/UiScene.h"

namespace quorva::ui {
namespace {

using testing::UiScene;

TEST(Toast, ShowsMessagesInTurnAndFadesThemOut) {
    UiScene ui;
    auto& toastObject = UiScene::box(ui.canvas, "Toast", {0, 0, 400, 40});
    auto& group = toastObject.addComponent<CanvasGroup>();
    auto& text = UiScene::box(toastObject, "Text", {0, 0, 400, 40}, false).addComponent<Text>();
    // The group and the text are in place before the Toast is added; the test hands it only the
    // background.
    auto& toast = toastObject.addComponent<Toast>();
    toast.setBackground(toastObject.getComponent<RectTransform>());
    toast.duration = 1;
    toast.fade = 0.5F;

    toast.show("<color=red>Not enough coins</color>");
    toast.show("Player " + escapeRichText("<b>Bob</b>") + " left");
    EXPECT_EQ(text.visibleText(), "Not enough coins");
    EXPECT_FLOAT_EQ(RectTransform::of(toastObject).height(), text.preferredHeight() + 20);
    // The message on screen is not counted as queued.
    EXPECT_EQ(toast.queued(), 1U);

    ui.frame(60 + 15);  // 1.25 s: half way through the fade
    EXPECT_NEAR(group.alpha(), 0.5F, 0.05F);
    // Now at 95 frames, about 1.58 s: the first message ended at 1 + 0.5 s and the second is at
    // full alpha.
    ui.frame(20);
    EXPECT_EQ(text.visibleText(), "Player <b>Bob</b> left");
    EXPECT_FLOAT_EQ(group.alpha(), 1);
    ui.frame(100);
    EXPECT_FALSE(toast.showing());
    EXPECT_FALSE(toastObject.activeSelf());
}

TEST(ProgressIndicator, MovesToTheValueWithItsAnimation) {
    UiScene ui;
    auto& bar = UiScene::box(ui.canvas, "Bar", {0, 0, 200, 20});
    auto& fill = *bar.getComponent<Image>();
    auto& progress = bar.addComponent<ProgressIndicator>();
    progress.setFill(&fill);
    progress.duration = 1;
    // setValue takes effect at once, without a frame, while moveTo needs frames to arrive.
    progress.setValue(0.2F);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0.2F);
    progress.moveTo(0.8F);
    ui.frame(30);
    // Half of the one second has passed, so the fill is midway: 0.2 + 0.6 / 2 = 0.5.
    EXPECT_NEAR(fill.fillAmount(), 0.5F, 0.02F);
    ui.frame(40);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0.8F);
    EXPECT_FALSE(progress.moving());
    progress.moveTo(7);  // clamped
    ui.frame(70);
    EXPECT_FLOAT_EQ(progress.value(), 1);
}

}  // namespace
}  // namespace quorva::ui
