#include "platform/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace quorva::render {

SDL_Color Painter::toColor(Tint t) {
    auto byte = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(t.r), byte(t.g), byte(t.b), byte(t.a)};
}

void Painter::clear(Tint color) {
    flush();
    const SDL_Color c = toColor(color);
    SDL_RenderSetClipRect(renderer(), nullptr);
    SDL_SetRenderDrawBlendMode(renderer(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer(), c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer());
    SDL_SetRenderDrawBlendMode(renderer(), SDL_BLENDMODE_BLEND);
    applyClip();
}

void Painter::fillQuad(const std::array<Point, 4>& corners, Tint color) {
    drawQuad(nullptr, corners, {}, color);
}

void Painter::drawQuad(SDL_Texture* texture, const std::array<Point, 4>& corners,
                       const std::array<Point, 4>& uvs, Tint color) {
    const SDL_Color c = toColor(color);
    if (c.a == 0) {
        return;
    }
    std::array<SDL_Vertex, 4> v{};
    for (std::size_t i = 0; i < 4; ++i) {
        v[i].position = {corners[i].x, corners[i].y};
        v[i].color = c;
        v[i].tex_coord = {uvs[i].x, uvs[i].y};
    }
    static constexpr int kIndices[] = {0, 1, 2, 0, 2, 3};
    drawTriangles(texture, v, kIndices);
}

void Painter::drawTriangles(SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                            std::span<const int> indices) {
    if (vertices.empty() || indices.empty()) {
        return;
    }
    if (!clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0)) {
        return;  // clipped away entirely
    }
    if (!batching_) {
        ++calls_;
        SDL_RenderGeometry(renderer(), texture, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
        return;
    }
    if (texture != batchTexture_) {
        flush();
        batchTexture_ = texture;
    }
    const int base = static_cast<int>(batchVertices_.size());
    batchVertices_.insert(batchVertices_.end(), vertices.begin(), vertices.end());
    for (const int i : indices) {
        batchIndices_.push_back(base + i);
    }
}

void Painter::setBatching(bool on) {
    if (!on) {
        flush();
    }
    batching_ = on;
}

void Painter::flush() {
    if (batchIndices_.empty()) {
        return;
    }
    ++calls_;
    SDL_RenderGeometry(renderer(), batchTexture_, batchVertices_.data(),
                       static_cast<int>(batchVertices_.size()), batchIndices_.data(),
                       static_cast<int>(batchIndices_.size()));
    batchVertices_.clear();
    batchIndices_.clear();
}

void Painter::pushClip(float x, float y, float width, float height) {
    flush();
    SDL_Rect rect{static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)),
                  static_cast<int>(std::ceil(x + width)) - static_cast<int>(std::floor(x)),
                  static_cast<int>(std::ceil(y + height)) - static_cast<int>(std::floor(y))};
    if (!clips_.empty()) {
        SDL_Rect cut{};
        if (!SDL_IntersectRect(&clips_.back(), &rect, &cut)) {
            cut = {rect.x, rect.y, 0, 0};
        }
        rect = cut;
    }
    clips_.push_back(rect);
    applyClip();
}

void Painter::popClip() {
    flush();
    if (!clips_.empty()) {
        clips_.pop_back();
    }
    applyClip();
}

void Painter::applyClip() {
    if (clips_.empty() || clips_.back().w <= 0 || clips_.back().h <= 0) {
        SDL_RenderSetClipRect(renderer(), nullptr);
    } else {
        SDL_RenderSetClipRect(renderer(), &clips_.back());
    }
}

}  // namespace quorva::render
