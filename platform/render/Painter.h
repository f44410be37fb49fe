#pragma once

#include <SDL.h>

#include <array>
#include <span>
#include <vector>

#include "platform/render/Surface.h"

namespace quorva::render {

// A point on the surface in logical pixels, y downwards.
struct Point {
    float x = 0, y = 0;
};

// RGBA, each channel 0..1.
struct Tint {
    float r = 1, g = 1, b = 1, a = 1;
};

// Low-level drawing on a surface: triangles with an optional texture and
// per-vertex tint, clipped to a stack of rectangles (each pushed rectangle
// is cut by the ones below it). While batching, triangles of one texture in a
// row go to the renderer as one geometry call, sent when the texture or the
// clip changes, on clear and on flush(); otherwise each call draws at once.
class Painter {
  public:
    explicit Painter(Surface& surface) : surface_(surface) {}
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    Surface& surface() const { return surface_; }
    SDL_Renderer* renderer() const { return surface_.renderer(); }

    void clear(Tint color);
    // Corners in order: top-left, top-right, bottom-right, bottom-left.
    void fillQuad(const std::array<Point, 4>& corners, Tint color);
    // Texture coordinates 0..1 per corner, same order.
    void drawQuad(SDL_Texture* texture, const std::array<Point, 4>& corners,
                  const std::array<Point, 4>& uvs, Tint color);
    void drawTriangles(SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                       std::span<const int> indices);

    void pushClip(float x, float y, float width, float height);
    void popClip();

    void setBatching(bool on);
    // Sends the triangles batched so far.
    void flush();
    // Geometry calls sent to the renderer so far.
    std::size_t geometryCalls() const { return calls_; }

    static SDL_Color toColor(Tint tint);

  private:
    void applyClip();

    Surface& surface_;
    std::vector<SDL_Rect> clips_;
    bool batching_ = false;
    SDL_Texture* batchTexture_ = nullptr;
    std::vector<SDL_Vertex> batchVertices_;
    std::vector<int> batchIndices_;
    std::size_t calls_ = 0;
};

}  // namespace quorva::render
