#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/ui/Layout.h"

namespace quorva::engine {
class GameObject;
}

namespace quorva::ui {

class ContentSizeFitter;
class GridLayoutGroup;
class LayoutElement;
class LayoutGroup;
class LinearLayoutGroup;
class TextMeasurer;

// Runs size fitters (deepest first) and layout groups (outermost first) in the active tree
// under `root`, at once.
void rebuildLayout(engine::GameObject& root);

// Fits and arranges run by layouts so far, by every root (for tests and measurements).
std::uint64_t layoutOperations();

// The layout of one root kept from frame to frame (canvases keep one). The tree's fitters and
// groups are looked for again only after some object gained or lost a parent, a child or a
// component, children changed order or an object was shown or hidden; a run is skipped while
// nothing a layout reads changed since a run that changed nothing. Each rectangle comes out as
// rebuildLayout places it.
class LayoutPass {
  public:
    void run(engine::GameObject& root);

  private:
    // Counters of everything a layout reads or writes, and the text measurer.
    struct Stamp {
        std::uint64_t anchoring = 0;
        std::uint64_t structure = 0;
        std::uint64_t activity = 0;
        std::uint64_t placement = 0;
        std::uint64_t enabled = 0;
        std::uint64_t graphics = 0;
        const TextMeasurer* measurer = nullptr;
        std::uint64_t fonts = 0;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    static Stamp now();
    void plan(engine::GameObject& root);
    void collect(engine::GameObject& o);
    // Takes the settings of the planned components (plain fields, no counters); false when one
    // differs from those taken before.
    bool takeSettings();
    void runOnce();

    // Settings as a layout last read them.
    struct Fitter {
        ContentSizeFitter* fitter;
        FitMode horizontal;
        FitMode vertical;
    };
    struct Element {
        LayoutElement* element;
        std::array<float, 6> sizes;
        bool ignoreLayout;
    };
    struct Linear {
        LinearLayoutGroup* group;
        LinearLayout settings;
    };
    struct Grid {
        GridLayoutGroup* group;
        GridLayout settings;
    };

    engine::GameObject* root_ = nullptr;
    std::uint64_t structure_ = 0;  // when planned
    std::uint64_t activity_ = 0;
    std::vector<Fitter> fitters_;       // deepest first
    std::vector<LayoutGroup*> groups_;  // outermost first
    std::vector<Element> elements_;
    std::vector<Linear> linear_;
    std::vector<Grid> grids_;
    // Taken after a run that changed nothing.
    std::optional<Stamp> settled_;
};

}  // namespace quorva::ui
