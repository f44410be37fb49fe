#pragma once

#include <cstdint>
#include <optional>

namespace quorva::engine {
class Scene;
}

namespace quorva::client {

// Whether a window's picture may be left as it was last drawn without gathering the scene's
// draw list again: every source of another picture moves a counter (objects' structure,
// placement, activity and enabled flags, rectangles, graphics, canvases and canvas groups,
// video frames), and what changes with time alone (a caret's blink, a playing animation, a
// toast's fade) asks the scene for a wake.
class PictureWatch {
  public:
    // Whether nothing that could change the picture moved since drawn().
    bool still(const engine::Scene& scene) const;
    // The picture was gathered from the scene as it now is.
    void drawn();
    // The next picture is gathered whatever the counters say (a window event, a resize).
    void forget() { drawnFrom_.reset(); }

  private:
    struct Sources {
        std::uint64_t structure = 0, placement = 0, activity = 0, enabled = 0, anchoring = 0,
                      graphics = 0, canvases = 0, frames = 0;
        bool operator==(const Sources&) const = default;
    };
    static Sources now();
    std::optional<Sources> drawnFrom_;
};

}  // namespace quorva::client
