/*
 * Collects triangles into draw lists and hands them to SDL in few geometry calls. Single shapes go
 * into a pending list that is drawn at once, or on the next flush while batching; whole lists go
 * straight to draw(), ahead of shapes still pending unless flush() comes first. There items are
 * first sorted into batches that borrow pointers to them, then each batch's vertices and indices
 * are gathered into shared buffers and sent. The list must therefore stay unchanged until draw()
 * returns.
 */
#include "platform/render/Painter.h"

namespace quorva::render {
namespace {

// Batches an item looks back over for one of its texture.
constexpr std::size_t kLookBack = 16;

// A null clip means unclipped and matches only another null.
bool sameClip(const SDL_Rect* a, const SDL_Rect* b) {
    if (a == nullptr || b == nullptr) {
        return a == b;
    }
    return a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h;
}

}  // namespace

void Painter::clear(Tint color) {
    // What was queued before the clear has to reach the renderer first, or it would later be drawn
    // over the cleared surface.
    flush();
    const SDL_Color c = colorOf(color);
    SDL_RenderSetClipRect(renderer(), nullptr);
    // Without blending the colour replaces the pixels even when its alpha is below 255; blending
    // is turned back on afterwards for later drawing.
    SDL_SetRenderDrawBlendMode(renderer(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer(), c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer());
    SDL_SetRenderDrawBlendMode(renderer(), SDL_BLENDMODE_BLEND);
}

void Painter::clearRegion(const SDL_Rect& region, Tint color) {
    flush();
    const SDL_Color c = colorOf(color);
    SDL_RenderSetClipRect(renderer(), nullptr);
    SDL_SetRenderDrawBlendMode(renderer(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer(), c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer(), &region);
    SDL_SetRenderDrawBlendMode(renderer(), SDL_BLENDMODE_BLEND);
}

void Painter::fillQuad(const std::array<Point, 4>& corners, Tint color) {
    pending_.fillQuad(corners, color);
    if (!batching_) {
        flush();
    }
}

void Painter::drawQuad(SDL_Texture* texture, const std::array<Point, 4>& corners,
                       const std::array<Point, 4>& uvs, Tint color) {
    pending_.drawQuad(texture, 0, corners, uvs, color);
    if (!batching_) {
        flush();
    }
}

void Painter::drawTriangles(SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                            std::span<const int> indices) {
    pending_.drawTriangles(texture, 0, vertices, indices);
    if (!batching_) {
        flush();
    }
}

void Painter::pushClip(float x, float y, float width, float height) {
    pending_.pushClip(x, y, width, height);
}

void Painter::popClip() {
    pending_.popClip();
}

void Painter::setBatching(bool on) {
    // Shapes queued so far would otherwise wait until the next unbatched shape or clear.
    if (!on) {
        flush();
    }
    batching_ = on;
}

void Painter::flush() {
    if (pending_.empty()) {
        return;
    }
    draw(pending_);
    pending_.clearItems();
}

void Painter::draw(const DrawList& list, const SDL_Rect* region) {
    // Items of one texture and clip gather into batches. An item may join an earlier batch
    // when it overlaps nothing drawn after that batch: moved before what it does not touch,
    // it leaves the picture as it was.
    std::size_t used = 0;
    for (const DrawList::Item& item : list.items()) {
        SDL_Rect clip = item.clip;
        bool clipped = item.clipped;
        if (region != nullptr) {
            if (!SDL_HasIntersection(&item.bounds, region)) {
                continue;
            }
            // A clipped item whose clip misses the region shows nothing there; otherwise the two
            // are cut to their common part.
            if (clipped && !SDL_IntersectRect(&item.clip, region, &clip)) {
                continue;
            }
            if (!clipped) {
                clip = *region;
                clipped = true;
            }
        }
        Batch* target = nullptr;
        if (batching_) {
            // With 20 batches in use the search runs from batch 19 down to batch 4; with 16 or
            // fewer it can reach batch 0.
            const std::size_t stop = used > kLookBack ? used - kLookBack : 0;
            for (std::size_t b = used; b-- > stop;) {
                Batch& batch = batches_[b];
                if (batch.texture == item.texture && batch.clipped == clipped &&
                    (!clipped || sameClip(&batch.clip, &clip))) {
                    target = &batch;
                    break;
                }
                if (SDL_HasIntersection(&batch.bounds, &item.bounds)) {
                    break;  // it may not move before this one
                }
            }
        }
        if (target == nullptr) {
            if (used == batches_.size()) {
                batches_.emplace_back();
            }
            target = &batches_[used++];
            target->texture = item.texture;
            target->clip = clip;
            target->clipped = clipped;
            target->bounds = item.bounds;
            // Clearing keeps the vector's memory, so a slot reused from an earlier list need not
            // allocate again up to its earlier size.
            target->items.clear();
        } else {
            // The grown bounds make later items test against everything this batch draws.
            SDL_UnionRect(&target->bounds, &item.bounds, &target->bounds);
        }
        target->items.push_back(&item);
    }
    for (std::size_t b = 0; b < used; ++b) {
        const Batch& batch = batches_[b];
        for (const DrawList::Item* item : batch.items) {
            // An item's indices count from its own first vertex. If the buffer already holds 8
            // vertices, base is 8 and the item's index 2 becomes 10.
            const int base = static_cast<int>(batchVertices_.size());
            const auto* vertices = list.vertices().data() + item->firstVertex;
            batchVertices_.insert(batchVertices_.end(), vertices, vertices + item->vertexCount);
            const auto* indices = list.indices().data() + item->firstIndex;
            for (std::uint32_t i = 0; i < item->indexCount; ++i) {
                batchIndices_.push_back(base + indices[i]);
            }
        }
        send(batch.texture, batch.clipped ? &batch.clip : nullptr);
    }
}

void Painter::send(SDL_Texture* texture, const SDL_Rect* clip) {
    if (batchIndices_.empty()) {
        return;
    }
    setClip(clip);
    ++calls_;
    SDL_RenderGeometry(renderer(), texture, batchVertices_.data(),
                       static_cast<int>(batchVertices_.size()), batchIndices_.data(),
                       static_cast<int>(batchIndices_.size()));
    batchVertices_.clear();
    batchIndices_.clear();
}

void Painter::setClip(const SDL_Rect* clip) {
    SDL_RenderSetClipRect(renderer(), clip);
}

}  // namespace quorva::render
