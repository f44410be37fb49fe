#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Painter.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Sprite.h"

namespace quorva::engine {
class Scene;
}

namespace quorva::ui {
class Image;
class RawImage;
class Text;
}  // namespace quorva::ui

namespace quorva::anim {
class SkeletonGraphic;
class ParticleEffect;
}  // namespace quorva::anim

namespace quorva::render {

// Draws the UI of a scene onto a surface: every active canvas by sorting
// order, each tree depth-first (an element under its children, later
// siblings over earlier ones), images (simple, sliced, tiled, filled, raw), texts, skeleton
// graphics and particles, with canvas-group alpha and rect masks clipping
// their subtree. The same calls serve a window and an off-screen surface.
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
    void render(const engine::Scene& scene, Tint background = {0, 0, 0, 1});
    // Whether the scene would now draw another picture than the last render() drew (see
    // frameFingerprint); an idle screen needs no drawing.
    bool changed(const engine::Scene& scene) const;
    // Geometry calls sent to the renderer so far (sprites of one texture in a row go in one).
    std::size_t geometryCalls() const { return painter_.geometryCalls(); }

    Surface& surface() const { return painter_.surface(); }
    std::size_t cachedTextures() const { return textures_.size(); }

  private:
    struct Uploaded {
        std::weak_ptr<const ui::Texture> owner;
        SDL_Texture* texture = nullptr;
        std::uint64_t revision = 0;
    };
    struct TextLineTexture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::uint64_t lastUsed = 0;
    };

    void drawTree(const engine::GameObject& object, float alpha);
    void drawImage(const engine::GameObject& object, const ui::Image& image, float alpha);
    void drawSliced(const engine::GameObject& object, const ui::Sprite& sprite, ui::Rect rect,
                    bool tiled, Tint tint);
    void drawRawImage(const engine::GameObject& object, const ui::RawImage& image, float alpha);
    void drawText(const engine::GameObject& object, const ui::Text& text, float alpha);
    void drawCaret(const engine::GameObject& object, const ui::Text& text, float x, float top,
                   float height, float scale, float alpha);
    void drawSkeleton(const engine::GameObject& object, const anim::SkeletonGraphic& graphic,
                      float alpha);
    void drawParticles(const engine::GameObject& object, const anim::ParticleEffect& effect,
                       float alpha);
    void drawSprite(const engine::GameObject& object, const ui::Sprite* sprite, ui::Rect rect,
                    ui::Color color, float alpha);
    SDL_Texture* textureOf(const std::shared_ptr<const ui::Texture>& texture);
    const TextLineTexture* lineTexture(TTF_Font* font, const std::string& text);
    Point toSurface(const engine::GameObject& object, ui::Vec2 local) const;
    void evict();

    Painter painter_;
    FontLibrary& fonts_;
    const ui::SpriteSource* sprites_ = nullptr;
    // The text of the focused input field while its caret shows.
    const ui::Text* caretText_ = nullptr;
    std::map<const ui::Texture*, Uploaded> textures_;
    std::map<std::pair<TTF_Font*, std::string>, TextLineTexture> lines_;
    std::uint64_t frame_ = 0;
    std::optional<std::uint64_t> drawn_;  // the fingerprint of the last picture drawn
};

}  // namespace quorva::render
