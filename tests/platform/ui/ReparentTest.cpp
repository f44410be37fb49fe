#include <gtest/gtest.h>

#include "tests/platform/ui/UiScene.h"

namespace quorva::ui {
namespace {

// A screen made outside any rectangle and then placed under a layer: its anchors must apply in
// the layer, not where they were computed without a parent.
TEST(Reparent, AnchorsApplyUnderTheNewParent) {
    struct Row {
        const char* name;
        Anchoring anchoring;
        Vec2 center;  // on the 800x600 screen, y up
        Vec2 size;
    };
    Anchoring top;
    top.anchorMin = {0, 1};
    top.anchorMax = {1, 1};
    top.pivot = {0.5f, 1};
    top.sizeDelta = {0, 96};
    Anchoring corner;
    corner.anchorMin = corner.anchorMax = {1, 0};
    corner.pivot = {1, 0};
    corner.anchoredPosition = {-10, 20};
    corner.sizeDelta = {100, 50};
    const Row rows[] = {
        {"top bar stretched across", top, {400, 552}, {800, 96}},
        {"box in the lower-right corner", corner, {740, 45}, {100, 50}},
    };
    for (const auto& row : rows) {
        testing::UiScene ui;
        engine::GameObject& layer = ui.canvas.createChild("Layer");
        RectTransform::of(layer).setAnchoring([] {
            Anchoring full;
            full.anchorMin = {0, 0};
            full.anchorMax = {1, 1};
            full.sizeDelta = {0, 0};
            return full;
        }());
        engine::GameObject& screen = ui.scene.createObject("Screen");
        RectTransform::of(screen).setAnchoring(row.anchoring);

        setParentKeepingAnchors(screen, &layer);

        const RectTransform& rect = RectTransform::of(screen);
        EXPECT_EQ(rect.size(), row.size) << row.name;
        EXPECT_EQ(rect.screenCenter(), row.center) << row.name;
    }
}

// A child on the edge of a screen that only gets its size from the layer stays on that edge.
TEST(Reparent, ChildrenOnAnEdgeOfTheScreenStayThere) {
    testing::UiScene ui;
    engine::GameObject& layer = ui.canvas.createChild("Layer");
    Anchoring full;
    full.anchorMin = {0, 0};
    full.anchorMax = {1, 1};
    full.sizeDelta = {0, 0};
    RectTransform::of(layer).setAnchoring(full);
    engine::GameObject& screen = ui.scene.createObject("Screen");
    RectTransform::of(screen).setAnchoring(full);
    Anchoring top;
    top.anchorMin = {0, 1};
    top.anchorMax = {1, 1};
    top.pivot = {0.5f, 1};
    top.sizeDelta = {0, 96};
    engine::GameObject& bar = screen.createChild("Bar");
    RectTransform::of(bar).setAnchoring(top);
    Anchoring left;
    left.anchorMin = left.anchorMax = {0, 0.5f};
    left.anchoredPosition = {60, 0};
    left.sizeDelta = {40, 40};
    engine::GameObject& button = bar.createChild("Button");
    RectTransform::of(button).setAnchoring(left);

    setParentKeepingAnchors(screen, &layer);

    EXPECT_EQ(RectTransform::of(bar).screenCenter(), (Vec2{400, 552}));
    EXPECT_EQ(RectTransform::of(button).screenCenter(), (Vec2{60, 552}));
}

}  // namespace
}  // namespace quorva::ui
