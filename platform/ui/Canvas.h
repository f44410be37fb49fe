#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/NotCopied.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/LayoutRebuilder.h"

namespace quorva::ui {

enum class RenderMode { ScreenOverlay, ScreenCamera, World };

// The root of a UI tree. In the screen modes it covers the screen: its rectangle is the screen
// size divided by the scale factor and it sits so that world coordinates are screen pixels
// (origin lower left). With a reference resolution the scale follows the screen size, matched
// between width (0) and height (1). Each frame it lays out its tree (a LayoutPass: nothing again
// while nothing changed).
class Canvas final : public engine::Cloneable<Canvas> {
  public:
    RenderMode renderMode() const { return mode_; }
    void setRenderMode(RenderMode mode);
    int sortingOrder() const { return order_; }
    void setSortingOrder(int order);
    // Changes whenever a canvas's render mode or sorting order, or a canvas group's alpha,
    // changes.
    static std::uint64_t lookVersion();

    void setReferenceResolution(Vec2 resolution, float match);
    Vec2 referenceResolution() const { return reference_; }
    float scaleFactor() const { return scale_; }
    Vec2 screenSize() const { return screen_; }
    // Resizes the canvas to a screen of this many pixels.
    void setScreenSize(Vec2 pixels);

    // Lays out the whole tree under the canvas.
    void onLateUpdate() override;

    // The screen size every new canvas starts with; the drawing layer keeps it current.
    static Vec2 defaultScreenSize();
    static void setDefaultScreenSize(Vec2 pixels);
    void onCreate() override;

  private:
    void apply();

    RenderMode mode_ = RenderMode::ScreenOverlay;
    int order_ = 0;
    Vec2 reference_{};
    float match_ = 0;
    float scale_ = 1;
    Vec2 screen_{};
    engine::NotCopied<LayoutPass> layout_;
};

// Opacity and interactivity of a subtree; both combine with the groups above.
class CanvasGroup final : public engine::Cloneable<CanvasGroup> {
  public:
    float alpha() const { return alpha_; }
    void setAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocks_; }
    void setBlocksRaycasts(bool on) { blocks_ = on; }

    // Combined values for an element, from the groups on it and above it.
    static float alphaOf(const engine::GameObject& object);
    static bool interactableAt(const engine::GameObject& object);
    static bool blocksRaycastsAt(const engine::GameObject& object);

  private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocks_ = true;
};

}  // namespace quorva::ui

namespace quorva::ui {

// Clips pointer hits on its descendants to its own rectangle (a scroll area's viewport).
class RectMask final : public engine::Cloneable<RectMask> {};

}  // namespace quorva::ui
