#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace quorva::render {

// A point on the surface in logical pixels, y downwards.
struct Point {
    float x = 0, y = 0;
};

// RGBA, each channel 0..1.
struct Tint {
    float r = 1, g = 1, b = 1, a = 1;
};

SDL_Color colorOf(Tint tint);

// The triangles of a frame in drawing order, one item per drawing call, each with its texture,
// the clip rectangle it was drawn under (each pushed rectangle cut by the ones below it), its
// bounds on the surface and a hash of everything it draws. Two frames whose items hash alike
// in the same order are the same picture; items that differ tell where they differ. Nothing
// is drawn here (a Painter sends lists to the surface).
class DrawList {
  public:
    struct Item {
        SDL_Texture* texture = nullptr;
        SDL_Rect clip{};  // meaningful when clipped
        bool clipped = false;
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        std::uint32_t firstIndex = 0;  // indices count from the item's first vertex
        std::uint32_t indexCount = 0;
        SDL_Rect bounds{};  // whole pixels the item may touch, its clip applied
        std::uint64_t hash = 0;
    };

    // Corners in order: top-left, top-right, bottom-right, bottom-left.
    void fillQuad(const std::array<Point, 4>& corners, Tint color);
    // Texture coordinates 0..1 per corner, same order. `content` names what the texture shows
    // (a texture made again at the same address shows another picture under another number).
    void drawQuad(SDL_Texture* texture, std::uint64_t content, const std::array<Point, 4>& corners,
                  const std::array<Point, 4>& uvs, Tint color);
    void drawTriangles(SDL_Texture* texture, std::uint64_t content,
                       std::span<const SDL_Vertex> vertices, std::span<const int> indices);

    void pushClip(float x, float y, float width, float height);
    void popClip();

    // Drops the items; the clip stack stays.
    void clearItems();
    // Drops the items and the clip stack.
    void clear();

    const std::vector<Item>& items() const { return items_; }
    const std::vector<SDL_Vertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    bool empty() const { return items_.empty(); }

  private:
    std::vector<SDL_Rect> clips_;
    std::vector<Item> items_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace quorva::render
