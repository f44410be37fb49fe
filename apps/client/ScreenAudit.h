#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace quorva::engine {
class GameObject;
class Scene;
}  // namespace quorva::engine
namespace quorva::ui {
class CanvasGroup;
class Image;
class RectTransform;
class SpriteSource;
}  // namespace quorva::ui
namespace quorva::anim {
class SkeletonGraphic;
}

namespace quorva::client {

// Something a player would see wrong on a screen, found without judging the art.
struct ScreenFault {
    std::string screen;   // the screen holding the element
    std::string element;  // the element's path below its screen
    std::string what;     // what is wrong, naming the other element where there is one
    std::string line() const;
};

// Reads the scene as it would be drawn now (active canvases by sorting order, each tree depth
// first, masks cutting what lies below them) and reports, changing nothing:
// - two controls a pointer can reach whose rectangles overlap (a control wholly covered by a
//   pointer-taking layer drawn above it, a modal's backdrop, cannot be reached; a control
//   covering the whole screen is a backdrop itself and overlaps nothing);
// - a text whose drawn lines run outside the box it sits in (the nearest element above it that
//   draws a picture or a colour).
// A template alone shows every state of its controls at once: there, controls at the very same
// place under one parent are the states of one control.
enum class LayoutKind { Screen, Template };
std::vector<ScreenFault> auditLayout(const engine::Scene& scene,
                                     LayoutKind kind = LayoutKind::Screen);

// How large a sprite is drawn, in screen pixels, beside the picture it is drawn from (for a
// sliced sprite: its whole picture at the scale its borders are drawn at).
struct DrawnSprite {
    float width = 0;
    float height = 0;
    float pictureWidth = 0;  // picture pixels
    float pictureHeight = 0;
    // The largest size an image drew it at (a skeleton's attachment aside): the size of the
    // sprite among others of its kind (a card among cards).
    float imageWidth = 0;
    float imageHeight = 0;
    // Screen pixels per picture pixel, the larger of the two sides.
    float magnification() const;
};

// Adds what the scene draws now to `largest`, by sprite name, keeping per name the drawing
// with the largest magnification: images with a sprite, and skeleton attachments, whose
// sprites `sprites` gives.
void measureSprites(const engine::Scene& scene, const ui::SpriteSource* sprites,
                    std::map<std::string, DrawnSprite>& largest);

// What a measure of a scene met: the scene's change counters then, the group alphas it read,
// the images it reached and the skeletons it found. A later measure with it walks the scene
// again only when a counter or an alpha changed; otherwise it measures just the images whose
// version changed, and the skeletons (their poses move without a counter).
struct SpriteWatch {
    using Stamp = std::array<std::uint64_t, 5>;
    struct Reached {
        const ui::Image* image;
        const ui::RectTransform* rect;
        std::uint64_t version;
    };
    bool walked = false;
    Stamp stamp{};
    std::vector<std::pair<const ui::CanvasGroup*, float>> groups;
    std::vector<float> canvasAlphas;  // the groups' alpha above each canvas
    std::vector<const engine::GameObject*> canvases;
    std::vector<Reached> images;
    std::vector<std::pair<const engine::GameObject*, const anim::SkeletonGraphic*>> skeletons;
    std::size_t walks = 0;  // whole walks made
};
void measureSprites(const engine::Scene& scene, const ui::SpriteSource* sprites,
                    std::map<std::string, DrawnSprite>& largest, SpriteWatch& watch);

// Screen pixels a picture pixel may span before its steps show.
inline constexpr float kSharpMagnification = 1.1F;

// One fault per sprite drawn above kSharpMagnification.
std::vector<ScreenFault> blurredSprites(const std::map<std::string, DrawnSprite>& drawn);

}  // namespace quorva::client
