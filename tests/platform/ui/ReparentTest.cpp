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

// The elements of a screen whose size follows its parent keep their anchors too: a title at the
// top of a screen stretched below a bar sits at the top of that screen once it is placed.
TEST(Reparent, TheScreensElementsFollowItsSizeUnderTheNewParent) {
    testing::UiScene ui;
    engine::GameObject& layer = ui.canvas.createChild("Layer");
    Anchoring full;
    full.anchorMin = {0, 0};
    full.anchorMax = {1, 1};
    full.sizeDelta = {0, 0};
    RectTransform::of(layer).setAnchoring(full);

    engine::GameObject& screen = ui.scene.createObject("Screen");
    Anchoring belowBar = full;
    belowBar.sizeDelta = {0, -96};
    belowBar.anchoredPosition = {0, -48};
    RectTransform::of(screen).setAnchoring(belowBar);
    engine::GameObject& title = screen.createChild("Title");
    Anchoring top;
    top.anchorMin = {0, 1};
    top.anchorMax = {1, 1};
    top.pivot = {0.5f, 1};
    top.anchoredPosition = {0, -12};
    top.sizeDelta = {0, 56};
    RectTransform::of(title).setAnchoring(top);
    engine::GameObject& badge = title.createChild("Badge");
    Anchoring corner;
    corner.anchorMin = corner.anchorMax = {1, 0};
    corner.pivot = {1, 0};
    corner.sizeDelta = {40, 20};
    RectTransform::of(badge).setAnchoring(corner);

    setParentKeepingAnchors(screen, &layer);

    EXPECT_EQ(RectTransform::of(screen).screenCenter(), (Vec2{400, 252}));
    EXPECT_EQ(RectTransform::of(title).size(), (Vec2{800, 56}));
    EXPECT_EQ(RectTransform::of(title).screenCenter(), (Vec2{400, 464}));  // 600 - 96 - 12 - 28
    EXPECT_EQ(RectTransform::of(badge).screenCenter(), (Vec2{780, 446}));
}

// A side panel made outside any rectangle, with a title at its top and a bar at its bottom:
// once placed, its parts follow the panel's new height.
TEST(Reparent, ElementsBelowKeepTheirAnchorsInTheNewRectangle) {
    testing::UiScene ui;
    engine::GameObject& panel = ui.scene.createObject("Panel");
    Anchoring side;
    side.anchorMin = {1, 0};
    side.anchorMax = {1, 1};
    side.pivot = {1, 0.5f};
    side.sizeDelta = {200, 0};
    RectTransform::of(panel).setAnchoring(side);
    const auto part = [&](const char* name, float y, float pivotY, Vec2 offset) -> RectTransform& {
        Anchoring a;
        a.anchorMin = {0, y};
        a.anchorMax = {1, y};
        a.pivot = {0.5f, pivotY};
        a.sizeDelta = {0, 40};
        a.anchoredPosition = offset;
        RectTransform& r = RectTransform::of(panel.createChild(name));
        r.setAnchoring(a);
        return r;
    };
    RectTransform& title = part("Title", 1, 1, {0, 0});
    RectTransform& bar = part("Bar", 0, 0, {0, 10});

    setParentKeepingAnchors(panel, &ui.canvas);

    EXPECT_EQ(title.screenCenter(), (Vec2{700, 580}));
    EXPECT_EQ(bar.screenCenter(), (Vec2{700, 30}));
    EXPECT_EQ(bar.anchoredPosition(), (Vec2{0, 10}));
}

}  // namespace
}  // namespace quorva::ui
