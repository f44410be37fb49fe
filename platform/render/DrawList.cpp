/*
 * Gathers a frame's geometry in shared vertex and index arrays and describes each accepted call by
 * an Item. Quads are split into triangles and go through drawTriangles(), the one place that
 * appends. It applies the top of the clip stack at that moment, so pushClip() must come before the
 * drawing it limits and popClip() after it. Calls that are empty or clipped away leave the arrays
 * untouched.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace quorva::render {
namespace {

// A 64-bit hash fed with 32-bit words.
class Hash {
  public:
    // The result depends on the order of the words. Multiplying carries differences only towards
    // higher bits, so the shift folds the upper bits back into the lower ones.
    void word(std::uint32_t w) {
        h_ = (h_ ^ w) * 0x100000001B3ULL;
        h_ ^= h_ >> 29;
    }
    void word(float f) {
        // Hashes the exact bit pattern, so 0.0f and -0.0f count as different.
        std::uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        word(bits);
    }
    void word(int i) { word(static_cast<std::uint32_t>(i)); }
    void wide(std::uint64_t w) {
        word(static_cast<std::uint32_t>(w));
        word(static_cast<std::uint32_t>(w >> 32));
    }
    std::uint64_t value() const { return h_; }

  private:
    std::uint64_t h_ = 0xCBF29CE484222325ULL;
};

}  // namespace

SDL_Color colorOf(Tint t) {
    // Out-of-range channels are clamped before rounding: 1.2 gives 255, and 0.5 gives 127.5,
    // rounded to 128.
    auto byte = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(t.r), byte(t.g), byte(t.b), byte(t.a)};
}

void DrawList::fillQuad(const std::array<Point, 4>& corners, Tint color) {
    drawQuad(nullptr, 0, corners, {}, color);
}

void DrawList::drawQuad(SDL_Texture* texture, std::uint64_t content,
                        const std::array<Point, 4>& corners, const std::array<Point, 4>& uvs,
                        Tint color) {
    const SDL_Color c = colorOf(color);
    // Tested after rounding, so a nearly transparent tint goes too: alpha 0.001 becomes 0.255 and
    // rounds to 0.
    if (c.a == 0) {
        return;
    }
    std::array<SDL_Vertex, 4> v{};
    for (std::size_t i = 0; i < 4; ++i) {
        v[i].position = {corners[i].x, corners[i].y};
        v[i].color = c;
        v[i].tex_coord = {uvs[i].x, uvs[i].y};
    }
    // Two triangles sharing the diagonal from top-left to bottom-right.
    static constexpr int kIndices[] = {0, 1, 2, 0, 2, 3};
    drawTriangles(texture, content, v, kIndices);
}

void DrawList::drawTriangles(SDL_Texture* texture, std::uint64_t content,
                             std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
    if (vertices.empty() || indices.empty()) {
        return;
    }
    const bool clipped = !clips_.empty();
    if (clipped && (clips_.back().w <= 0 || clips_.back().h <= 0)) {
        return;  // clipped away entirely
    }
    Item item;
    item.texture = texture;
    item.clipped = clipped;
    if (clipped) {
        item.clip = clips_.back();
    }
    // Offsets are read before anything is appended; the arrays grow only at the end, once no early
    // return is left.
    item.firstVertex = static_cast<std::uint32_t>(vertices_.size());
    item.vertexCount = static_cast<std::uint32_t>(vertices.size());
    item.firstIndex = static_cast<std::uint32_t>(indices_.size());
    item.indexCount = static_cast<std::uint32_t>(indices.size());

    Hash h;
    h.wide(reinterpret_cast<std::uintptr_t>(texture));
    h.wide(content);
    if (clipped) {
        h.word(item.clip.x);
        h.word(item.clip.y);
        h.word(item.clip.w);
        h.word(item.clip.h);
    }
    float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
    for (const SDL_Vertex& v : vertices) {
        h.word(v.position.x);
        h.word(v.position.y);
        h.word(static_cast<std::uint32_t>(v.color.r) | static_cast<std::uint32_t>(v.color.g) << 8 |
               static_cast<std::uint32_t>(v.color.b) << 16 |
               static_cast<std::uint32_t>(v.color.a) << 24);
        h.word(v.tex_coord.x);
        h.word(v.tex_coord.y);
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
    }
    for (const int i : indices) {
        h.word(i);
    }
    // The item's offsets are not hashed, so the same drawing hashes alike wherever it lands in the
    // arrays.
    item.hash = h.value();

    // A pixel of margin: filtering and edge rules may touch the pixel beyond a corner.
    SDL_Rect bounds{static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1, 0,
                    0};
    // The right and bottom edges are exclusive. For x from 10.2 to 20.5, bounds.x is 9 and the
    // width 21 + 1 - 9 = 13, covering pixels 9 to 21.
    bounds.w = static_cast<int>(std::ceil(x1)) + 1 - bounds.x;
    bounds.h = static_cast<int>(std::ceil(y1)) + 1 - bounds.y;
    if (clipped) {
        SDL_Rect cut{};
        if (!SDL_IntersectRect(&bounds, &item.clip, &cut)) {
            return;  // nothing of it inside its clip
        }
        bounds = cut;
    }
    item.bounds = bounds;

    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    items_.push_back(item);
}

// Rounds outwards to whole pixels so that partly covered ones stay in: x 1.5 with width 2 spans
// 1.5 to 3.5 and becomes x 1, width 3.
void DrawList::pushClip(float x, float y, float width, float height) {
    SDL_Rect rect{static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)),
                  static_cast<int>(std::ceil(x + width)) - static_cast<int>(std::floor(x)),
                  static_cast<int>(std::ceil(y + height)) - static_cast<int>(std::floor(y))};
    if (!clips_.empty()) {
        SDL_Rect cut{};
        if (!SDL_IntersectRect(&clips_.back(), &rect, &cut)) {
            // An empty rectangle is still pushed, so each popClip() matches its push. Clips nested
            // in it come out empty too, and drawTriangles() drops what is drawn under them.
            cut = {rect.x, rect.y, 0, 0};
        }
        rect = cut;
    }
    clips_.push_back(rect);
}

void DrawList::popClip() {
    if (!clips_.empty()) {
        clips_.pop_back();
    }
}

// The three arrays must be emptied together, since items hold offsets into the other two.
void DrawList::clearItems() {
    items_.clear();
    vertices_.clear();
    indices_.clear();
}

void DrawList::clear() {
    clearItems();
    clips_.clear();
}

}  // namespace quorva::render
