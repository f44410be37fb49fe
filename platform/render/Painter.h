#pragma once

#include <SDL.h>

#include <array>
#include <span>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/Surface.h"

namespace quorva::render {

// Low-level drawing on a surface: triangles with an optional texture and per-vertex tint,
// clipped to a stack of rectangles (each pushed rectangle is cut by the ones below it), and
// whole draw lists, optionally only where they meet a region. While batching, triangles of one
// texture and clip go to the renderer as one geometry call, also when other drawing lies
// between them that they do not overlap (the picture stays the same); they are sent on
// clear, on flush() and at the end of a list. Otherwise each call draws at once.
class Painter {
  public:
    explicit Painter(Surface& surface) : surface_(surface) {}
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    Surface& surface() const { return surface_; }
    SDL_Renderer* renderer() const { return surface_.renderer(); }

    void clear(Tint color);
    // Fills a region with a colour, replacing what is there (no blending).
    void clearRegion(const SDL_Rect& region, Tint color);
    // Corners in order: top-left, top-right, bottom-right, bottom-left.
    void fillQuad(const std::array<Point, 4>& corners, Tint color);
    // Texture coordinates 0..1 per corner, same order.
    void drawQuad(SDL_Texture* texture, const std::array<Point, 4>& corners,
                  const std::array<Point, 4>& uvs, Tint color);
    void drawTriangles(SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                       std::span<const int> indices);
    // Draws the list's items in order; with a region, only those meeting it, cut to it.
    void draw(const DrawList& list, const SDL_Rect* region = nullptr);

    void pushClip(float x, float y, float width, float height);
    void popClip();

    void setBatching(bool on);
    // Sends the triangles batched so far.
    void flush();
    // Geometry calls sent to the renderer so far.
    std::size_t geometryCalls() const { return calls_; }

  private:
    // Items of one texture and clip, sent in one call.
    struct Batch {
        SDL_Texture* texture = nullptr;
        SDL_Rect clip{};
        bool clipped = false;
        SDL_Rect bounds{};
        std::vector<const DrawList::Item*> items;
    };
    void send(SDL_Texture* texture, const SDL_Rect* clip);
    void setClip(const SDL_Rect* clip);

    Surface& surface_;
    DrawList pending_;
    bool batching_ = false;
    // The batch being gathered by draw().
    std::vector<SDL_Vertex> batchVertices_;
    std::vector<int> batchIndices_;
    // draw()'s batches, kept with their room from one list to the next.
    std::vector<Batch> batches_;
    std::size_t calls_ = 0;
};

}  // namespace quorva::render
