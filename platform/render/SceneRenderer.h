#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/render/DrawList.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/FrameDamage.h"
#include "platform/render/Painter.h"
#include "platform/render/TextAtlas.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace quorva::engine {
class Scene;
}

namespace quorva::ui {
class CanvasGroup;
class Image;
class RectTransform;
class RawImage;
class RectMask;
class Text;
}  // namespace quorva::ui

namespace quorva::anim {
class SkeletonGraphic;
class ParticleEffect;
}  // namespace quorva::anim

namespace quorva::render {

class FrameTexture;

// Draws the UI of a scene onto a surface: every active canvas by sorting
// order, each tree depth-first (an element under its children, later
// siblings over earlier ones), images (simple, sliced, tiled, filled, raw), texts, skeleton
// graphics and particles, with canvas-group alpha and rect masks clipping
// their subtree. The same calls serve a window and an off-screen surface. Each frame is first
// gathered as a draw list; drawChanges() compares it with the last picture drawn and draws
// again only the regions where it differs.
class SceneRenderer {
  public:
    SceneRenderer(Surface& surface, FontLibrary& fonts);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Where skeleton attachments find their sprites by name.
    void setSpriteSource(const ui::SpriteSource* sprites) { sprites_ = sprites; }

    // Gives every canvas (and canvases made later) the surface's size; the
    // next frame lays them out for it.
    void fitCanvases(engine::Scene& scene) const;
    // Draws the whole picture.
    void render(const engine::Scene& scene, Tint background = {0, 0, 0, 1});
    // Draws what differs from the last picture drawn, only where it differs (the whole picture
    // when the surface lost it, or with `whole`); false when nothing needed drawing.
    bool drawChanges(const engine::Scene& scene, Tint background = {0, 0, 0, 1},
                     bool whole = false);
    // Where the last drawChanges() drew, in surface units: the whole surface for a whole
    // picture, none when nothing needed drawing.
    const std::vector<SDL_Rect>& lastDamage() const { return damage_; }
    // Whether the scene would now draw another picture than the last one drawn; an idle screen
    // needs no drawing.
    bool changed(const engine::Scene& scene);
    // Whether the picture drawn last showed some of the object's own drawing: a part of it not
    // under a later opaque fill. An endless effect takes no steps while it is not shown.
    bool shows(const engine::GameObject& object) const;
    // Geometry calls sent to the renderer so far (sprites of one texture in a row go in one).
    std::size_t geometryCalls() const { return painter_.geometryCalls(); }
    // Pictures drawn so far, whole or in part, and the surface pixels they covered.
    std::size_t framesDrawn() const { return framesDrawn_; }
    std::uint64_t pixelsDrawn() const { return pixelsDrawn_; }

    Surface& surface() const { return painter_.surface(); }
    std::size_t cachedTextures() const { return textures_.size(); }
    // Drops the uploaded textures and text lines the last picture did not show (a closed
    // screen's), at once rather than after a while; they are uploaded again when drawn.
    void releaseUndrawn();

  private:
    struct Uploaded {
        std::weak_ptr<const ui::Texture> owner;
        SDL_Texture* texture = nullptr;
        const FrameTexture* frames = nullptr;  // the owner, when its picture changes
        std::uint64_t revision = 0;
        std::uint64_t content = 0;
        std::uint64_t lastUsed = 0;
    };
    // A texture to draw with and what it shows.
    struct Bound {
        SDL_Texture* texture = nullptr;
        std::uint64_t content = 0;
    };
    // A line's picture: a place in the text atlas, or a texture of its own.
    struct TextLineTexture {
        SDL_Texture* texture = nullptr;
        std::optional<TextAtlas::Place> place;
        Point uv0{0, 0}, uv1{1, 1};  // its corners in the texture
        int width = 0, height = 0;
        std::uint64_t content = 0;
        std::uint64_t lastUsed = 0;
    };
    using LinePtr = std::shared_ptr<TextLineTexture>;
    // A text laid out in its rectangle: every line piece's quad in the element's own space.
    struct TextPiece {
        LinePtr line;
        ui::Rect quad;  // x, y: upper-left corner; y grows upwards
        ui::Color color;
    };
    // An inline picture of a text: its sprite and where it goes (y grows upwards).
    struct TextPicture {
        ui::SpritePtr sprite;
        ui::Rect rect;
    };
    struct LaidOutText {
        std::uint64_t version = 0;
        std::uint64_t fonts = 0;
        ui::Rect box;
        float scale = 0;
        ui::FittedText fit;
        std::vector<TextPiece> pieces;
        bool caretPlace = false;  // where a caret goes, when the text shows one
        float caretX = 0, caretTop = 0, caretHeight = 0;
        std::uint64_t lastUsed = 0;
        std::vector<TextPicture> pictures;
    };

    // What drawing does with a component, by its dynamic type.
    enum Role : std::uint16_t {
        kGroupRole = 1 << 0,
        kRectRole = 1 << 1,
        kMaskRole = 1 << 2,
        kImageRole = 1 << 3,
        kRawImageRole = 1 << 4,
        kTextRole = 1 << 5,
        kFieldRole = 1 << 6,
        kSkeletonRole = 1 << 7,
        kParticlesRole = 1 << 8,
    };
    // The roles of a component's type, worked out with casts the first time the type is seen.
    std::uint16_t rolesOf(const engine::Component& component);
    // What drawing needs of an object's components: its first group, rectangle and mask (as
    // getComponent finds them) and the components that draw, in order, with their roles.
    struct NodeParts {
        const ui::CanvasGroup* group = nullptr;
        const ui::RectTransform* rect = nullptr;
        const ui::RectMask* mask = nullptr;
        std::vector<std::pair<const engine::Component*, std::uint16_t>> drawing;
        std::uint64_t structure = ~std::uint64_t{0};  // the structure version they were found at
    };
    // Kept per object until any object gains or loses a component, a child or a parent (then
    // found again in place, the room kept). Called as the walk reaches the object.
    const NodeParts& partsOf(const engine::GameObject& object);
    void gather(const engine::Scene& scene);
    void drawTree(const engine::GameObject& object, float alpha);
    void drawImage(const engine::GameObject& object, const ui::RectTransform* rt,
                   const ui::Image& image, float alpha);
    void drawSliced(const engine::GameObject& object, const ui::Sprite& sprite, ui::Rect rect,
                    bool tiled, Tint tint);
    void drawRawImage(const engine::GameObject& object, const ui::RectTransform* rt,
                      const ui::RawImage& image, float alpha);
    void drawText(const engine::GameObject& object, const ui::RectTransform* rt,
                  const ui::Text& text, float alpha);
    const LaidOutText& layOut(const ui::Text& text, ui::Rect box, float scale);
    void drawCaret(const engine::GameObject& object, const ui::Text& text, float x, float top,
                   float height, float scale, float alpha);
    void drawSkeleton(const engine::GameObject& object, const anim::SkeletonGraphic& graphic,
                      float alpha);
    void drawParticles(const engine::GameObject& object, const anim::ParticleEffect& effect,
                       float alpha);
    void drawSprite(const engine::GameObject& object, const ui::Sprite* sprite, ui::Rect rect,
                    ui::Color color, float alpha);
    Bound textureOf(const std::shared_ptr<const ui::Texture>& texture);
    LinePtr lineTexture(TTF_Font* font, const ui::TextStyle& style, const std::string& text);
    Point toSurface(const engine::GameObject& object, ui::Vec2 local) const;
    void keep();
    // Drops what was not drawn for more than these many frames.
    void evict(std::uint64_t textureFrames, std::uint64_t textFrames);

    Painter painter_;
    FontLibrary& fonts_;
    const ui::SpriteSource* sprites_ = nullptr;
    // The text of the focused input field while its caret shows.
    const ui::Text* caretText_ = nullptr;
    DrawList list_;                                  // the frame gathered last
    std::vector<const engine::GameObject*> owners_;  // whose drawing each item of it is
    std::vector<DrawnItem> drawn_;                   // the items of the picture on the surface
    std::vector<DrawnItem> now_;    // the items of the frame gathered, while drawChanges runs
    std::vector<SDL_Rect> damage_;  // where the last drawChanges() drew
    bool hasPicture_ = false;
    std::map<const ui::Texture*, Uploaded> textures_;
    TextAtlas atlas_;
    // Lines by the style asked for (fonts may be closed and others opened at their address)
    // and the fonts' generation.
    using LineKey = std::tuple<std::string, int, ui::FontStyle, std::uint64_t, std::string>;
    std::map<LineKey, LinePtr> lines_;
    std::unordered_map<const ui::Text*, LaidOutText> texts_;
    std::unordered_map<const std::type_info*, std::uint16_t> roles_;
    std::unordered_map<const engine::GameObject*, NodeParts> parts_;
    // The object met at each step of the last walk, and its parts (in parts_, whose entries
    // keep their place).
    std::vector<std::pair<const engine::GameObject*, NodeParts*>> walked_;
    std::size_t nodesGathered_ = 0;  // objects the last gather visited
    std::uint64_t frame_ = 0;
    std::uint64_t contents_ = 0;  // the last number given to a texture's content
    std::size_t framesDrawn_ = 0;
    std::uint64_t pixelsDrawn_ = 0;
};

}  // namespace quorva::render
