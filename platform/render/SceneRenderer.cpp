/*
 * Draws a scene's canvases by turning their objects into one flat draw list and painting only what
 * differs from the last picture. gather() walks the trees, resolves clips, alpha, textures and
 * text layouts, and appends items; drawChanges() compares them with the last drawn frame, repaints
 * the damaged regions and then evicts unused resources. Uploaded textures, layouts and rendered
 * lines are cached and stamped with a frame number that each gather() advances. Eviction follows
 * painting because the list holds bare texture pointers. changed() gathers for itself, while
 * shows() needs a gather() before it.
 */
#include "platform/render/SceneRenderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/anim/ParticleEffect.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/Scene.h"
#include "platform/render/FrameTexture.h"
#include "platform/render/ImageTexture.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"

namespace quorva::render {
namespace {

// Text lines not drawn for this many frames are dropped from the cache.
constexpr std::uint64_t kTextKeepFrames = 120;
// Textures not drawn for this many frames are dropped.
constexpr std::uint64_t kTextureKeepFrames = 300;
// Segments of a full radial fill.
constexpr int kRadialSegments = 72;

using engine::GameObject;
using ui::Rect;
using ui::Vec2;

Tint tintOf(ui::Color c, float alpha) {
    return {c.r, c.g, c.b, c.a * alpha};
}

// The descent stops at an enabled canvas, so a canvas nested in it is not listed separately:
// drawTree() draws it with its parent's tree. Below a disabled canvas the search goes on.
void collectCanvases(const GameObject& object, std::vector<const ui::Canvas*>& out) {
    if (!object.activeInHierarchy()) {
        return;
    }
    if (const auto* canvas = object.getComponent<ui::Canvas>(); canvas && canvas->enabled()) {
        out.push_back(canvas);
        return;
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        collectCanvases(*object.child(i), out);
    }
}

// Texture coordinates of a texture pixel edge (x from the left, y from the
// bottom). A thousandth of a pixel inwards, so a renderer that turns them
// back into whole pixels by truncation lands on the intended one.
float texU(float x, float width) {
    // At x 10 of 100 this gives 0.10001 instead of 0.1; the cap keeps the far edge from passing 1.
    return std::min(1.0F, (x + 1e-3F) / width);
}
float texV(float y, float height) {
    // v runs downwards: a point 20 above the bottom of a picture 100 high lies 80 below its top,
    // so v is 0.80001.
    return std::min(1.0F, (height - y + 1e-3F) / height);
}

// Texture coordinates of a point of the sprite's rectangle, the rectangle
// mapped onto `rect` (UI pixels, y up; pictures are stored top row first).
struct UvMap {
    Rect rect;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // at rect min / max
    Point at(Vec2 p) const {
        const float fx = rect.width != 0 ? (p.x - rect.x) / rect.width : 0;
        const float fy = rect.height != 0 ? (p.y - rect.y) / rect.height : 0;
        return {u0 + (u1 - u0) * fx, v0 + (v1 - v0) * fy};
    }
};

UvMap uvFor(const ui::Sprite* sprite, Rect rect) {
    UvMap m;
    m.rect = rect;
    if (!sprite || !sprite->texture || sprite->texture->width() <= 0 ||
        sprite->texture->height() <= 0) {
        return m;
    }
    const auto w = static_cast<float>(sprite->texture->width());
    const auto h = static_cast<float>(sprite->texture->height());
    m.u0 = texU(sprite->rect.x, w);
    m.u1 = texU(sprite->rect.x + sprite->rect.width, w);
    m.v0 = texV(sprite->rect.y, h);
    m.v1 = texV(sprite->rect.y + sprite->rect.height, h);
    return m;
}

Rect fitAspect(Rect rect, const ui::Sprite* sprite) {
    if (!sprite || sprite->rect.width <= 0 || sprite->rect.height <= 0 || rect.width <= 0 ||
        rect.height <= 0) {
        return rect;
    }
    const float aspect = sprite->rect.width / sprite->rect.height;
    Rect out = rect;
    // A square sprite in a rectangle of 200 by 100 is limited by the height: it becomes 100 by 100
    // and moves 50 to the right. A narrower rectangle is limited by its width instead.
    if (rect.width / rect.height > aspect) {
        out.width = rect.height * aspect;
        out.x = rect.x + (rect.width - out.width) / 2;
    } else {
        out.height = rect.width / aspect;
        out.y = rect.y + (rect.height - out.height) / 2;
    }
    return out;
}

// One run along an axis of a sliced or tiled image: where it lies (UI units)
// and which texture pixels it shows.
struct Segment {
    float from = 0, to = 0;
    float texFrom = 0, texTo = 0;
};

// Most repeats of a tiled middle along one axis; past it the middle stretches.
constexpr int kMaxTiles = 256;

// The runs along one axis: the two borders at their size (shrunk alike when
// they do not fit) and the middle stretched or repeated at its own size.
std::vector<Segment> segments(float at, float length, float texAt, float texLength, float texLow,
                              float texHigh, float perUnit, bool tiled) {
    float low = texLow / perUnit, high = texHigh / perUnit;
    // Two borders of 10 in a length of 10 shrink by 0.5 to 5 each and leave no middle. Their
    // texture ranges stay whole, so the borders are squeezed and not cut.
    if (low + high > length && low + high > 0) {
        const float shrink = length / (low + high);
        low *= shrink;
        high *= shrink;
    }
    std::vector<Segment> out;
    if (low > 0) {
        out.push_back({at, at + low, texAt, texAt + texLow});
    }
    const float midFrom = at + low, midTo = at + length - high;
    const float texMidFrom = texAt + texLow, texMidTo = texAt + texLength - texHigh;
    const float tile = (texMidTo - texMidFrom) / perUnit;
    if (midTo > midFrom) {
        // tile is zero or less when the borders take up the whole sprite, and stepping by it would
        // never end; a very small tile would flood the list with quads. Both cases stretch the
        // middle.
        if (!tiled || tile <= 0 || (midTo - midFrom) / tile > kMaxTiles) {
            out.push_back({midFrom, midTo, texMidFrom, texMidTo});
        } else {
            for (float x = midFrom; x < midTo; x += tile) {
                // The last repeat is cut, not squeezed: with a middle of 25 and tiles of 10, the
                // third run is 5 long and shows half of the tile's texture pixels.
                const float end = std::min(midTo, x + tile);
                out.push_back({x, end, texMidFrom, texMidFrom + (end - x) * perUnit});
            }
        }
    }
    if (high > 0) {
        out.push_back(
            {at + length - high, at + length, texAt + texLength - texHigh, texAt + texLength});
    }
    return out;
}

// The part of a rectangle a linear fill shows.
Rect linearFill(Rect r, ui::FillMethod method, int origin, float amount) {
    // Origin 1 fills from the far side, right or top; other values fill from the left or the
    // bottom. A width of 200 at 0.25 from the right keeps the last 50.
    if (method == ui::FillMethod::Horizontal) {
        const float w = r.width * amount;
        return {origin == 1 ? r.x + r.width - w : r.x, r.y, w, r.height};
    }
    const float h = r.height * amount;
    return {r.x, origin == 1 ? r.y + r.height - h : r.y, r.width, h};
}

// Where a ray from the centre at `radians` leaves the rectangle.
Vec2 rayToEdge(Rect r, float radians) {
    const Vec2 c = r.center();
    const float dx = std::cos(radians), dy = std::sin(radians);
    const float hw = r.width / 2, hh = r.height / 2;
    const float inf = std::numeric_limits<float>::infinity();
    // A ray nearly parallel to a pair of sides does not meet them in reach, so that distance
    // counts as infinite and the other pair decides. At angle 0 in a 20 by 10 rectangle, tx is 10
    // and ty infinite, so the point lies 10 right of the centre.
    const float tx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : inf;
    const float ty = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : inf;
    const float t = std::min(tx, ty);
    return {c.x + dx * t, c.y + dy * t};
}

}  // namespace

SceneRenderer::SceneRenderer(Surface& surface, FontLibrary& fonts)
    : painter_(surface), fonts_(fonts), atlas_(surface.renderer()) {
    painter_.setBatching(true);
}

SceneRenderer::~SceneRenderer() {
    for (auto& [key, entry] : textures_) {
        SDL_DestroyTexture(entry.texture);
    }
    texts_.clear();
    for (auto& [key, entry] : lines_) {
        // A line placed in the atlas only borrows the atlas page; destroying it here would hit
        // every other line on that page.
        if (!entry->place) {
            SDL_DestroyTexture(entry->texture);
        }
    }
}

// gather() takes the scene as const and uses the layout it finds, so the canvases must have the
// surface's size before it runs.
void SceneRenderer::fitCanvases(engine::Scene& scene) const {
    const Vec2 size{static_cast<float>(surface().width()), static_cast<float>(surface().height())};
    ui::Canvas::setDefaultScreenSize(size);
    std::vector<const ui::Canvas*> canvases;
    for (std::size_t i = 0; i < scene.rootCount(); ++i) {
        collectCanvases(scene.root(i), canvases);
    }
    for (const auto* canvas : canvases) {
        if (canvas->screenSize() != size) {
            const_cast<ui::Canvas*>(canvas)->setScreenSize(size);
        }
    }
}

void SceneRenderer::gather(const engine::Scene& scene) {
    ++frame_;
    caretText_ = nullptr;
    list_.clear();
    owners_.clear();
    // Parts of objects gone stay until they far outnumber the objects drawn.
    if (parts_.size() > 4 * nodesGathered_ + 256) {
        parts_.clear();
        walked_.clear();
    }
    nodesGathered_ = 0;
    std::vector<const ui::Canvas*> canvases;
    for (std::size_t i = 0; i < scene.rootCount(); ++i) {
        collectCanvases(scene.root(i), canvases);
    }
    // The stable sort keeps canvases of equal order in scene order, so they do not swap places
    // between frames.
    std::stable_sort(canvases.begin(), canvases.end(), [](const auto* a, const auto* b) {
        return a->sortingOrder() < b->sortingOrder();
    });
    for (const auto* canvas : canvases) {
        drawTree(canvas->gameObject(), 1.0f);
    }
}

// Compares without drawing: drawn_ stays as it was, so a later drawChanges() still finds the
// difference. The gather() inside advances the frame number and stamps what it uses, as a drawn
// frame does.
bool SceneRenderer::changed(const engine::Scene& scene) {
    gather(scene);
    const auto& items = list_.items();
    if (!hasPicture_ || items.size() != drawn_.size()) {
        return true;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].hash != drawn_[i].hash) {
            return true;
        }
    }
    return false;
}

void SceneRenderer::render(const engine::Scene& scene, Tint background) {
    drawChanges(scene, background, true);
}

bool SceneRenderer::drawChanges(const engine::Scene& scene, Tint background, bool whole) {
    gather(scene);
    std::vector<DrawnItem>& now = now_;
    now.clear();
    for (const auto& item : list_.items()) {
        now.push_back({item.hash, item.bounds});
    }
    const SDL_Rect area{0, 0, surface().width(), surface().height()};
    std::vector<SDL_Rect>& damage = damage_;
    // Partial repainting needs a surface that still holds the last picture and a record of what
    // that picture was; without either, the whole area is repainted.
    if (whole || !surface().holdsFrame() || !hasPicture_) {
        damage = {area};
    } else {
        damage = frameDamage(drawn_, now, area);
    }
    // This must follow the comparison: after the swap drawn_ describes the new picture and now the
    // old one.
    drawn_.swap(now);  // the old picture's room serves the next frame
    hasPicture_ = true;
    if (damage.empty()) {
        // gather() has advanced the frame number, so unused resources age and are evicted even
        // while the picture stands still.
        evict(kTextureKeepFrames, kTextKeepFrames);
        return false;
    }
    surface().beginFrame();
    for (const SDL_Rect& region : damage) {
        if (region.w == area.w && region.h == area.h) {
            painter_.clear(background);
            painter_.draw(list_);
        } else {
            painter_.clearRegion(region, background);
            painter_.draw(list_, &region);
        }
        pixelsDrawn_ += static_cast<std::uint64_t>(region.w) * static_cast<std::uint64_t>(region.h);
    }
    ++framesDrawn_;
    evict(kTextureKeepFrames, kTextKeepFrames);
    return true;
}

namespace {

// What an untextured, axis-aligned quad of full alpha with corners on whole pixels hides: the
// pixels it fills, cut to its clip (none for anything else).
std::optional<SDL_Rect> opaqueFill(const DrawList& list, const DrawList::Item& item) {
    if (item.texture != nullptr || item.vertexCount != 4) {
        return std::nullopt;
    }
    const SDL_Vertex* v = &list.vertices()[item.firstVertex];
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (int i = 0; i < 4; ++i) {
        // A fractional corner would leave an edge pixel partly covered, and any alpha below 255
        // lets what lies beneath show through.
        if (v[i].color.a != 255 || v[i].position.x != std::floor(v[i].position.x) ||
            v[i].position.y != std::floor(v[i].position.y)) {
            return std::nullopt;
        }
        x0 = std::min(x0, v[i].position.x);
        x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y);
        y1 = std::max(y1, v[i].position.y);
    }
    for (int i = 0; i < 4; ++i) {
        // Each corner must sit on a corner of the bounding box. A diamond with corners at (5,0),
        // (10,5), (5,10) and (0,5) fails on its first: x 5 is neither 0 nor 10.
        if ((v[i].position.x != x0 && v[i].position.x != x1) ||
            (v[i].position.y != y0 && v[i].position.y != y1)) {
            return std::nullopt;  // turned
        }
    }
    SDL_Rect filled{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                    static_cast<int>(y1 - y0)};
    if (item.clipped && !SDL_IntersectRect(&filled, &item.clip, &filled)) {
        return std::nullopt;
    }
    return filled;
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

// Answers from the list of the last gather(). Later items lie on top, so an item counts as hidden
// only when one single later fill contains its bounds; two fills that hide half each do not count.
// An object's own later fill may hide its earlier item, but is then tested itself.
bool SceneRenderer::shows(const GameObject& object) const {
    const auto& items = list_.items();
    for (std::size_t i = 0; i < owners_.size(); ++i) {
        if (owners_[i] != &object || items[i].bounds.w <= 0 || items[i].bounds.h <= 0) {
            continue;  // another's, or cut away by its clip
        }
        bool covered = false;
        for (std::size_t j = i + 1; j < items.size() && !covered; ++j) {
            const auto fill = opaqueFill(list_, items[j]);
            covered = fill && contains(*fill, items[i].bounds);
        }
        if (!covered) {
            return true;
        }
    }
    return false;
}

// Applies scale, then rotation, then position, and flips y because the surface counts from the
// top: world y 100 on a surface 600 high becomes 500.
Point SceneRenderer::toSurface(const GameObject& object, Vec2 local) const {
    const engine::Vector3 scale = object.lossyScale();
    const engine::Vector3 scaled{local.x * scale.x, local.y * scale.y, 0};
    const engine::Vector3 world = object.position() + object.rotated(scaled);
    return {world.x, static_cast<float>(surface().height()) - world.y};
}

// The casts run once per concrete type, since every object of one type gives the same answers; the
// result is kept under the type's address. A type may carry several roles at once.
std::uint16_t SceneRenderer::rolesOf(const engine::Component& component) {
    const std::type_info* type = &typeid(component);
    if (const auto found = roles_.find(type); found != roles_.end()) {
        return found->second;
    }
    std::uint16_t roles = 0;
    const auto is = [&](auto* cast, std::uint16_t role) {
        if (cast != nullptr) {
            roles |= role;
        }
    };
    is(dynamic_cast<const ui::CanvasGroup*>(&component), kGroupRole);
    is(dynamic_cast<const ui::RectTransform*>(&component), kRectRole);
    is(dynamic_cast<const ui::RectMask*>(&component), kMaskRole);
    is(dynamic_cast<const ui::Image*>(&component), kImageRole);
    is(dynamic_cast<const ui::RawImage*>(&component), kRawImageRole);
    is(dynamic_cast<const ui::Text*>(&component), kTextRole);
    is(dynamic_cast<const ui::InputField*>(&component), kFieldRole);
    is(dynamic_cast<const anim::SkeletonGraphic*>(&component), kSkeletonRole);
    is(dynamic_cast<const anim::ParticleEffect*>(&component), kParticlesRole);
    roles_.emplace(type, roles);
    return roles;
}

const SceneRenderer::NodeParts& SceneRenderer::partsOf(const GameObject& object) {
    // The walk visits the objects in the same order while the scene keeps its shape: the
    // parts found at this step of the last walk are this object's, without a look-up.
    const std::size_t step = nodesGathered_ - 1;
    if (step >= walked_.size()) {
        walked_.resize(step + 1, {nullptr, nullptr});
    }
    auto& [seen, found] = walked_[step];
    // Another object at this step means the order of the walk has changed; only then is the map
    // searched and the pointer replaced.
    if (seen != &object) {
        seen = &object;
        found = &parts_[&object];
    }
    NodeParts& parts = *found;
    const std::uint64_t structure = GameObject::structureVersion();
    // The version is shared by all objects, so a new version makes each object's parts be
    // collected anew when it is next visited.
    if (parts.structure == structure) {
        return parts;
    }
    parts.structure = structure;
    parts.group = nullptr;
    parts.rect = nullptr;
    parts.mask = nullptr;
    parts.drawing.clear();
    constexpr std::uint16_t kDrawing =
        kImageRole | kRawImageRole | kTextRole | kFieldRole | kSkeletonRole | kParticlesRole;
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        const engine::Component& c = object.component(i);
        const std::uint16_t roles = rolesOf(c);
        // The first component of a kind wins for group, rectangle and mask, while every drawing
        // component is kept, in component order.
        if (parts.group == nullptr && (roles & kGroupRole) != 0) {
            parts.group = static_cast<const ui::CanvasGroup*>(&c);
        }
        if (parts.rect == nullptr && (roles & kRectRole) != 0) {
            parts.rect = static_cast<const ui::RectTransform*>(&c);
        }
        if (parts.mask == nullptr && (roles & kMaskRole) != 0) {
            parts.mask = static_cast<const ui::RectMask*>(&c);
        }
        if ((roles & kDrawing) != 0) {
            parts.drawing.emplace_back(&c, roles);
        }
    }
    return parts;
}

// Goes depth first, an object before its children, so children lie on top of it. Alpha multiplies
// down the tree: a group of 0.5 inside a group of 0.5 draws at 0.25.
void SceneRenderer::drawTree(const GameObject& object, float alpha) {
    if (!object.activeInHierarchy()) {
        return;
    }
    // Counted before partsOf(), which takes its step in the walk from this number; the first
    // object gets step 0.
    ++nodesGathered_;
    const NodeParts& parts = partsOf(object);
    const ui::CanvasGroup* group = parts.group;
    const ui::RectTransform* rect = parts.rect;
    const ui::RectMask* mask = parts.mask;
    if (group && group->enabled()) {
        alpha *= group->alpha();
    }
    // Further factors cannot raise zero again, so the whole subtree is skipped.
    if (alpha <= 0) {
        return;
    }
    const bool clips = mask && mask->enabled() && rect;
    if (clips) {
        const Rect r = rect->rect();
        const Point corners[] = {toSurface(object, r.min()), toSurface(object, r.max()),
                                 toSurface(object, {r.x, r.y + r.height}),
                                 toSurface(object, {r.x + r.width, r.y})};
        // Clips are upright rectangles, so a turned mask clips to the box around its four corners.
        float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
        for (const auto& p : corners) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        list_.pushClip(x0, y0, x1 - x0, y1 - y0);
    }
    for (const auto& [component, roles] : parts.drawing) {
        const engine::Component& c = *component;
        if (!c.enabled()) {
            continue;
        }
        const std::size_t first = list_.items().size();
        if ((roles & kImageRole) != 0) {
            drawImage(object, rect, static_cast<const ui::Image&>(c), alpha);
        } else if ((roles & kRawImageRole) != 0) {
            drawRawImage(object, rect, static_cast<const ui::RawImage&>(c), alpha);
        } else if ((roles & kTextRole) != 0) {
            drawText(object, rect, static_cast<const ui::Text&>(c), alpha);
        } else if ((roles & kFieldRole) != 0) {
            // Its text is drawn with its children, the caret after it.
            const auto& field = static_cast<const ui::InputField&>(c);
            caretText_ = field.caretVisible() ? field.textComponent() : nullptr;
        } else if ((roles & kSkeletonRole) != 0) {
            drawSkeleton(object, static_cast<const anim::SkeletonGraphic&>(c), alpha);
        } else if ((roles & kParticlesRole) != 0) {
            drawParticles(object, static_cast<const anim::ParticleEffect&>(c), alpha);
        }
        if (list_.items().size() > first) {
            // The first resize fills any gap with no owner; the second gives this object the items
            // its component just added.
            owners_.resize(first, nullptr);
            owners_.resize(list_.items().size(), &object);
        }
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        drawTree(*object.child(i), alpha);
    }
    if (clips) {
        list_.popClip();
    }
}

void SceneRenderer::drawSprite(const GameObject& object, const ui::Sprite* sprite, Rect r,
                               ui::Color color, float alpha) {
    const Bound bound = sprite ? textureOf(sprite->texture) : Bound{};
    // No sprite means a plain coloured rectangle, but a sprite whose texture cannot be had draws
    // nothing, not a coloured block in its place.
    if (sprite && !bound.texture) {
        return;
    }
    const UvMap uv = uvFor(sprite, r);
    const Vec2 tl{r.x, r.y + r.height}, tr{r.x + r.width, r.y + r.height}, br{r.x + r.width, r.y},
        bl{r.x, r.y};
    list_.drawQuad(bound.texture, bound.content,
                   {toSurface(object, tl), toSurface(object, tr), toSurface(object, br),
                    toSurface(object, bl)},
                   {uv.at(tl), uv.at(tr), uv.at(br), uv.at(bl)}, tintOf(color, alpha));
}

void SceneRenderer::drawImage(const GameObject& object, const ui::RectTransform* rt,
                              const ui::Image& image, float alpha) {
    if (!rt) {
        return;
    }
    const ui::Sprite* sprite = image.sprite().get();
    Rect r = rt->rect();
    if (image.preserveAspect()) {
        r = fitAspect(r, sprite);
    }
    const bool sliced =
        image.type() == ui::ImageType::Sliced || image.type() == ui::ImageType::Tiled;
    // A sliced image without borders falls through and is stretched whole; a tiled one is repeated
    // even without borders.
    if (sliced && sprite && sprite->texture &&
        (!sprite->border.empty() || image.type() == ui::ImageType::Tiled)) {
        drawSliced(object, *sprite, r, image.type() == ui::ImageType::Tiled,
                   tintOf(image.color(), alpha));
        return;
    }
    if (image.type() != ui::ImageType::Filled) {
        drawSprite(object, sprite, r, image.color(), alpha);
        return;
    }
    const float amount = std::clamp(image.fillAmount(), 0.0f, 1.0f);
    if (amount <= 0) {
        return;
    }
    if (image.fillMethod() != ui::FillMethod::Radial360) {
        // Same mapping as the whole picture, cut to the filled part.
        const Bound bound = sprite ? textureOf(sprite->texture) : Bound{};
        if (sprite && !bound.texture) {
            return;
        }
        // The mapping spans the full rectangle r while the corners come from the cut f, so a fill
        // of 0.25 from the left shows the left quarter of the picture unsqueezed.
        const UvMap uv = uvFor(sprite, r);
        const Rect f = linearFill(r, image.fillMethod(), image.fillOrigin(), amount);
        const Vec2 tl{f.x, f.y + f.height}, tr{f.x + f.width, f.y + f.height},
            br{f.x + f.width, f.y}, bl{f.x, f.y};
        list_.drawQuad(bound.texture, bound.content,
                       {toSurface(object, tl), toSurface(object, tr), toSurface(object, br),
                        toSurface(object, bl)},
                       {uv.at(tl), uv.at(tr), uv.at(br), uv.at(bl)}, tintOf(image.color(), alpha));
        return;
    }
    // Radial: a fan from the centre, starting at the origin side and turning
    // clockwise or not.
    const Bound bound = sprite ? textureOf(sprite->texture) : Bound{};
    if (sprite && !bound.texture) {
        return;
    }
    const UvMap uv = uvFor(sprite, r);
    const float pi = std::numbers::pi_v<float>;
    // Origins 0 to 3 are bottom, right, top and left, as angles grow counter-clockwise with y up.
    const float starts[] = {-pi / 2, 0, pi / 2, pi};
    const float start = starts[std::clamp(image.fillOrigin(), 0, 3)];
    const float sweep = 2 * pi * amount * (image.fillClockwise() ? -1.0f : 1.0f);
    // A quarter fill gets ceil(72 * 0.25) = 18 segments of 5 degrees each; a tiny fill still gets
    // one.
    const int segments = std::max(1, static_cast<int>(std::ceil(kRadialSegments * amount)));
    const SDL_Color color = colorOf(tintOf(image.color(), alpha));
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    auto vertex = [&](Vec2 local) {
        const Point p = toSurface(object, local);
        const Point t = uv.at(local);
        vertices.push_back({{p.x, p.y}, color, {t.x, t.y}});
    };
    // Fractions of the sweep to place rim points at: even steps plus the
    // corners the sweep passes, so the fan follows the rectangle exactly.
    std::vector<float> stops;
    for (int i = 0; i <= segments; ++i) {
        stops.push_back(static_cast<float>(i) / static_cast<float>(segments));
    }
    const float hw = r.width / 2, hh = r.height / 2;
    for (const float corner :
         {std::atan2(hh, hw), std::atan2(hh, -hw), std::atan2(-hh, -hw), std::atan2(-hh, hw)}) {
        // Turns the corner's angle into the distance swept to reach it, from 0 to 2 pi in the
        // direction of the sweep. For a square starting at the bottom and turning clockwise by
        // half, the lower left corner is pi/4 away, and at is 0.25.
        float turn = std::fmod((corner - start) * (sweep < 0 ? -1.0f : 1.0f), 2 * pi);
        if (turn < 0) {
            turn += 2 * pi;
        }
        const float at = turn / std::fabs(sweep);
        if (at > 0 && at < 1) {
            stops.push_back(at);
        }
    }
    // The fan joins neighbouring stops, so the corners appended at the end have to be sorted into
    // place.
    std::sort(stops.begin(), stops.end());
    vertex(r.center());
    for (std::size_t i = 0; i < stops.size(); ++i) {
        vertex(rayToEdge(r, start + sweep * stops[i]));
        if (i > 0) {
            const int k = static_cast<int>(i);
            // Vertex 0 is the centre and stop i is vertex i + 1, so this triangle joins the
            // centre, the previous rim point and the one just added.
            indices.insert(indices.end(), {0, k, k + 1});
        }
    }
    list_.drawTriangles(bound.texture, bound.content, vertices, indices);
}

// Cuts the rectangle into runs along both axes and draws one quad for each pair, at most nine when
// the middle is stretched. A pixelsPerUnit of zero or less counts as 1.
void SceneRenderer::drawSliced(const GameObject& object, const ui::Sprite& sprite, Rect r,
                               bool tiled, Tint tint) {
    const Bound bound = textureOf(sprite.texture);
    if (!bound.texture) {
        return;
    }
    const float perUnit = sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : 1;
    const auto& b = sprite.border;
    const std::vector<Segment> xs =
        segments(r.x, r.width, sprite.rect.x, sprite.rect.width, b.left, b.right, perUnit, tiled);
    const std::vector<Segment> ys =
        segments(r.y, r.height, sprite.rect.y, sprite.rect.height, b.bottom, b.top, perUnit, tiled);
    const auto w = static_cast<float>(sprite.texture->width());
    const auto h = static_cast<float>(sprite.texture->height());
    const SDL_Color color = colorOf(tint);
    if (color.a == 0) {
        return;
    }
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(xs.size() * ys.size() * 4);
    // Corners land on whole pixels: neighbouring quads share their edges
    // exactly, and a renderer that draws straight quads as rectangles has no
    // rounding of its own to leave gaps with.
    for (const Segment& y : ys) {
        for (const Segment& x : xs) {
            const int first = static_cast<int>(vertices.size());
            const Vec2 corners[] = {{x.from, y.to}, {x.to, y.to}, {x.to, y.from}, {x.from, y.from}};
            const Point uvs[] = {{texU(x.texFrom, w), texV(y.texTo, h)},
                                 {texU(x.texTo, w), texV(y.texTo, h)},
                                 {texU(x.texTo, w), texV(y.texFrom, h)},
                                 {texU(x.texFrom, w), texV(y.texFrom, h)}};
            for (int k = 0; k < 4; ++k) {
                const Point p = toSurface(object, corners[k]);
                vertices.push_back(
                    {{std::round(p.x), std::round(p.y)}, color, {uvs[k].x, uvs[k].y}});
            }
            indices.insert(indices.end(),
                           {first, first + 1, first + 2, first, first + 2, first + 3});
        }
    }
    list_.drawTriangles(bound.texture, bound.content, vertices, indices);
}

void SceneRenderer::drawRawImage(const GameObject& object, const ui::RectTransform* rt,
                                 const ui::RawImage& image, float alpha) {
    if (!rt) {
        return;
    }
    if (!image.texture()) {
        drawSprite(object, nullptr, rt->rect(), image.color(), alpha);
        return;
    }
    ui::Sprite whole;
    whole.texture = image.texture();
    whole.rect = {0, 0, static_cast<float>(image.texture()->width()),
                  static_cast<float>(image.texture()->height())};
    drawSprite(object, &whole, rt->rect(), image.color(), alpha);
}

void SceneRenderer::drawText(const GameObject& object, const ui::RectTransform* rt,
                             const ui::Text& text, float alpha) {
    if (!rt) {
        return;
    }
    // Text is rendered at one size for both axes, taken from the horizontal scale; its sign is
    // dropped because toSurface() applies it to the corners.
    const float scale = std::fabs(object.lossyScale().x);
    if (scale <= 0) {
        return;
    }
    const LaidOutText& laid = layOut(text, rt->rect(), scale);
    for (const TextPiece& piece : laid.pieces) {
        // q.y is the top edge and the quad hangs down from it, unlike the layout rectangles, whose
        // y is the bottom.
        const auto& q = piece.quad;
        const Point a = piece.line->uv0, b = piece.line->uv1;
        list_.drawQuad(piece.line->texture, piece.line->content,
                       {toSurface(object, {q.x, q.y}), toSurface(object, {q.x + q.width, q.y}),
                        toSurface(object, {q.x + q.width, q.y - q.height}),
                        toSurface(object, {q.x, q.y - q.height})},
                       {a, Point{b.x, a.y}, b, Point{a.x, b.y}}, tintOf(piece.color, alpha));
    }
    for (const TextPicture& picture : laid.pictures) {
        drawSprite(object, picture.sprite.get(), picture.rect, {1, 1, 1, text.color().a}, alpha);
    }
    if (&text == caretText_ && laid.caretPlace) {
        drawCaret(object, text, laid.caretX, laid.caretTop, laid.caretHeight, scale, alpha);
    }
}

// Returns the cached layout when nothing it depends on has changed: text version, font generation,
// box, scale and fitted result. Moving or turning the object does not count, since places are kept
// in the object's own units and go through toSurface() at each draw.
const SceneRenderer::LaidOutText& SceneRenderer::layOut(const ui::Text& text, Rect r, float scale) {
    const ui::FittedText fit = text.fitted({r.width, r.height});
    LaidOutText& laid = texts_[&text];
    laid.lastUsed = frame_;
    if (laid.version == text.version() && laid.fonts == fonts_.generation() && laid.box == r &&
        laid.scale == scale && laid.fit.size == fit.size && laid.fit.cut == fit.cut &&
        laid.fit.text == fit.text) {
        return laid;
    }
    // Replacing the layout also lets go of its old lines; those no other layout holds become free
    // for eviction.
    laid =
        LaidOutText{text.version(), fonts_.generation(), r, scale, fit, {}, false, 0, 0, 0, frame_};
    std::vector<ui::TextRun> runs;
    if (fit.cut) {
        runs.emplace_back().text = fit.text;
    } else if (text.richText()) {
        runs = ui::parseRichText(text.text());
    } else {
        runs.emplace_back().text = text.text();
    }
    // Lay out in surface pixels: every size scaled (and shrunk alike when the text was fitted).
    const float shrink =
        static_cast<float>(fit.size) / static_cast<float>(std::max(1, text.fontSize()));
    // A size of 20 at scale 2, in a text fitted from 20 down to 15, gives 20 * 2 * 0.75 = 30
    // surface pixels; no size falls below 1.
    const auto pixels = [scale, shrink](int size) {
        return std::max(1,
                        static_cast<int>(std::lround(static_cast<float>(size) * scale * shrink)));
    };
    ui::TextStyle base = text.style();
    base.size = pixels(text.fontSize());
    const FontMetrics metrics(fonts_);
    // The alignment counts row by row from the upper left, so 5 is row 1, column 2: middle right.
    const int align = static_cast<int>(text.alignment());
    if (std::all_of(runs.begin(), runs.end(),
                    [](const auto& run) { return run.text.empty() && run.spriteAsset.empty(); })) {
        // An empty text: a caret goes where the first line would begin.
        TTF_Font* font = metrics.font(base);
        const float height = static_cast<float>(font ? TTF_FontHeight(font) : base.size) / scale;
        const float tops[] = {r.y + r.height, r.y + (r.height + height) / 2, r.y + height};
        laid.caretPlace = true;
        laid.caretX = r.x + r.width * static_cast<float>(align % 3) / 2;
        laid.caretTop = tops[align / 3];
        laid.caretHeight = height;
        return laid;
    }
    for (auto& run : runs) {
        run.size = run.size > 0 ? pixels(run.size) : 0;
    }
    // Wrapping happens in surface pixels, as the fonts measure, so the box width is scaled; an
    // infinite width never wraps.
    const float wrap = text.wrap() ? r.width * scale : std::numeric_limits<float>::infinity();
    const ui::RunBlock block = ui::layoutRuns(runs, base, wrap, metrics);
    const int column = align % 3;  // 0 left, 1 centre, 2 right
    const int row = align / 3;     // 0 upper, 1 middle, 2 lower
    const float blockHeight = block.height / scale;
    float top = r.y + r.height;
    // With a box 100 high and a block of 40, the middle row starts 70 above the bottom, leaving 30
    // on each side. A taller block sticks out above and below alike.
    if (row == 1) {
        top = r.y + (r.height + blockHeight) / 2;
    } else if (row == 2) {
        top = r.y + blockHeight;
    }
    float lineTop = top;
    for (const ui::RunLine& line : block.lines) {
        // Pieces share the line's baseline, below its tallest ascent.
        int ascent = 0;
        for (const auto& piece : line.pieces) {
            if (TTF_Font* font = metrics.font(ui::runStyle(runs[piece.run], base))) {
                ascent = std::max(ascent, TTF_FontAscent(font));
            }
        }
        const float lineWidth = line.width / scale;
        float left = r.x;
        if (column == 1) {
            left = r.x + (r.width - lineWidth) / 2;
        } else if (column == 2) {
            left = r.x + r.width - lineWidth;
        }
        for (const auto& piece : line.pieces) {
            const ui::TextRun& run = runs[piece.run];
            if (!run.spriteAsset.empty()) {
                // An inline picture: its square in the middle of the line, in its own colours.
                const float side = piece.width / scale;
                const float bottom = lineTop - (line.height / scale + side) / 2;
                ui::SpritePtr sprite =
                    sprites_ ? sprites_->sprite(run.spriteAsset + "/" + run.spriteName) : nullptr;
                // Without a source or a sprite the picture is left out but its room stays, as the
                // other pieces carry their own x.
                if (sprite) {
                    laid.pictures.push_back(
                        {std::move(sprite), {left + piece.x / scale, bottom, side, side}});
                }
                continue;
            }
            const ui::TextStyle style = ui::runStyle(run, base);
            TTF_Font* font = metrics.font(style);
            if (!font) {
                continue;
            }
            ui::Color color = text.color();
            if (run.color) {
                // The markup's alpha multiplies the text's: 0.5 inside a text of 0.5 gives 0.25,
                // so fading the text fades coloured runs too.
                color = {run.color->r, run.color->g, run.color->b, run.color->a * color.a};
            }
            // Each stretch in the chain's font that has it; pictures of a colour face untinted
            // and shrunk to the line, their top at the piece's.
            const float top = lineTop - static_cast<float>(ascent - TTF_FontAscent(font)) / scale;
            float x = left + piece.x / scale;
            for (const FontSpan& span : metrics.spans(piece.text, style)) {
                LinePtr drawn = lineTexture(span.font, style, std::string(span.text));
                const float advance = FontLibrary::width(span) / scale;
                if (drawn) {
                    // A span at scale 1 from another font is moved to the shared baseline by its
                    // own ascent: with a tallest ascent of 30 and its own of 20 it starts 10
                    // surface pixels below the line's top. The chosen font and scaled spans use
                    // the piece's top.
                    const float y =
                        span.scale != 1 || span.font == font
                            ? top
                            : lineTop -
                                  static_cast<float>(ascent - TTF_FontAscent(span.font)) / scale;
                    const float w = static_cast<float>(drawn->width) * span.scale / scale;
                    const float h = static_cast<float>(drawn->height) * span.scale / scale;
                    const ui::Color tint = span.colour ? ui::Color{1, 1, 1, color.a} : color;
                    // Each piece shares ownership of its line, which keeps eviction from freeing a
                    // line that a layout still shows.
                    laid.pieces.push_back({std::move(drawn), {x, y, w, h}, tint});
                }
                // The pen moves on even when nothing was drawn, so a failed stretch leaves a gap
                // and the rest keeps its place.
                x += advance;
            }
        }
        if (&line == &block.lines.back()) {
            laid.caretPlace = true;
            laid.caretX = left + lineWidth;
            laid.caretTop = lineTop;
            laid.caretHeight = line.height / scale;
        }
        lineTop -= line.height / scale;
    }
    return laid;
}

void SceneRenderer::drawCaret(const GameObject& object, const ui::Text& text, float x, float top,
                              float height, float scale, float alpha) {
    constexpr float kCaretWidth = 2;
    // A caret 50 high is trimmed by 6 at both ends to 38. Its width is divided by the scale so
    // that it covers 2 surface pixels at any size.
    const float inset = height * 0.12F;
    const float w = kCaretWidth / scale;
    list_.fillQuad({toSurface(object, {x, top - inset}), toSurface(object, {x + w, top - inset}),
                    toSurface(object, {x + w, top - height + inset}),
                    toSurface(object, {x, top - height + inset})},
                   tintOf(text.color(), alpha));
}

void SceneRenderer::drawSkeleton(const GameObject& object, const anim::SkeletonGraphic& graphic,
                                 float alpha) {
    const anim::Skeleton* skeleton = graphic.skeleton();
    if (!skeleton || !sprites_) {
        return;
    }
    const auto& dataSlots = skeleton->data().slots();
    // Slots are drawn in the order of the skeleton's data, so later slots lie on top; a slot
    // without attachment, sprite or texture is skipped.
    for (std::size_t i = 0; i < dataSlots.size(); ++i) {
        const anim::Attachment* att = skeleton->attachmentOf(i);
        if (!att) {
            continue;
        }
        const ui::SpritePtr sprite = sprites_->sprite(att->sprite);
        const Bound bound = sprite ? textureOf(sprite->texture) : Bound{};
        if (!bound.texture) {
            continue;
        }
        const float w = att->width > 0 ? att->width : sprite->rect.width;
        const float h = att->height > 0 ? att->height : sprite->rect.height;
        const auto& bone = skeleton->bones()[static_cast<std::size_t>(dataSlots[i].bone)];
        const anim::Affine place =
            bone.world * anim::Affine::of(att->x, att->y, att->rotation, att->scaleX, att->scaleY);
        const Vec2 local[] = {{-w / 2, h / 2}, {w / 2, h / 2}, {w / 2, -h / 2}, {-w / 2, -h / 2}};
        std::array<Point, 4> corners{};
        for (std::size_t k = 0; k < 4; ++k) {
            Vec2 p;
            place.apply(local[k].x, local[k].y, p.x, p.y);
            corners[k] = toSurface(object, p);
        }
        // The texture is mapped in the attachment's own upright space, before bone and object turn
        // it, so the picture turns along with the corners.
        const UvMap uv = uvFor(sprite.get(), {-w / 2, -h / 2, w, h});
        const auto& c = skeleton->slots()[i].color;
        list_.drawQuad(bound.texture, bound.content, corners,
                       {uv.at(local[0]), uv.at(local[1]), uv.at(local[2]), uv.at(local[3])},
                       {c[0], c[1], c[2], c[3] * alpha});
    }
}

void SceneRenderer::drawParticles(const GameObject& object, const anim::ParticleEffect& effect,
                                  float alpha) {
    for (const auto& p : effect.emitter().particles()) {
        // p.x and p.y are the centre, so each particle becomes a square reaching half its size to
        // every side, turned only with its object.
        const float s = p.size / 2;
        list_.fillQuad(
            {toSurface(object, {p.x - s, p.y + s}), toSurface(object, {p.x + s, p.y + s}),
             toSurface(object, {p.x + s, p.y - s}), toSurface(object, {p.x - s, p.y - s})},
            {p.color[0], p.color[1], p.color[2], p.color[3] * alpha});
    }
}

SceneRenderer::Bound SceneRenderer::textureOf(const std::shared_ptr<const ui::Texture>& texture) {
    if (!texture) {
        return {};
    }
    auto it = textures_.find(texture.get());
    // An entry is found by address, and a new texture may get the address of one that is gone; the
    // expired owner tells them apart. A frame texture must also still have the revision that was
    // uploaded.
    if (it != textures_.end() && !it->second.owner.expired() &&
        (!it->second.frames || it->second.frames->revision() == it->second.revision)) {
        it->second.lastUsed = frame_;
        return {it->second.texture, it->second.content};
    }
    const auto* frames = dynamic_cast<const FrameTexture*>(texture.get());
    if (it != textures_.end()) {
        // The old upload goes before the new one is made. If that fails no entry remains, so the
        // next request tries again.
        SDL_DestroyTexture(it->second.texture);
        textures_.erase(it);
    }
    const auto* picture = dynamic_cast<const ImageTexture*>(texture.get());
    // A pack's sheet is decoded for its upload only (again when it is uploaded again).
    const auto decoded = picture ? picture->pixels() : nullptr;
    const image::Image* pixels = picture ? decoded.get() : (frames ? &frames->image() : nullptr);
    if (!pixels || pixels->width <= 0 || pixels->height <= 0) {
        return {};
    }
    SDL_Texture* uploaded =
        SDL_CreateTexture(painter_.renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                          pixels->width, pixels->height);
    if (!uploaded) {
        return {};
    }
    SDL_UpdateTexture(uploaded, nullptr, pixels->pixels.data(), static_cast<int>(pixels->pitch()));
    SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_BLEND);
    // Pictures drawn larger or smaller than they are are sampled between their pixels.
    SDL_SetTextureScaleMode(uploaded, SDL_ScaleModeLinear);
    // Every upload gets a number of its own, passed to the draw list beside the texture, so new
    // pixels can be told from old even if SDL hands out the same address again.
    const std::uint64_t content = ++contents_;
    textures_[texture.get()] = {texture, uploaded, frames, frames ? frames->revision() : 0,
                                content, frame_};
    return {uploaded, content};
}

// Renders a stretch of text once and shares it between layouts with the same font, size, style and
// characters. The font generation is part of the key, so lines made before it changed are not
// found again and age out.
SceneRenderer::LinePtr SceneRenderer::lineTexture(TTF_Font* font, const ui::TextStyle& style,
                                                  const std::string& text) {
    if (text.empty()) {
        return nullptr;
    }
    const LineKey key{style.font, style.size, style.style, fonts_.generation(), text};
    if (auto it = lines_.find(key); it != lines_.end()) {
        it->second->lastUsed = frame_;
        return it->second;
    }
    // White glyphs take on any colour through the vertex tint, so the colour need not be part of
    // the key.
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyphs) {
        return nullptr;
    }
    auto entry = std::make_shared<TextLineTexture>();
    entry->width = glyphs->w;
    entry->height = glyphs->h;
    entry->content = ++contents_;
    entry->lastUsed = frame_;
    // In the atlas when it fits there, so texts batch; else a texture of its own.
    if ((entry->place = atlas_.add(*glyphs))) {
        const auto side = static_cast<float>(TextAtlas::kPageSide);
        const SDL_Rect& r = entry->place->rect;
        entry->texture = entry->place->page;
        entry->uv0 = {static_cast<float>(r.x) / side, static_cast<float>(r.y) / side};
        entry->uv1 = {static_cast<float>(r.x + r.w) / side, static_cast<float>(r.y + r.h) / side};
    } else {
        entry->texture = SDL_CreateTextureFromSurface(painter_.renderer(), glyphs);
        if (entry->texture) {
            SDL_SetTextureBlendMode(entry->texture, SDL_BLENDMODE_BLEND);
        }
    }
    SDL_FreeSurface(glyphs);
    if (!entry->texture) {
        return nullptr;
    }
    return lines_[key] = entry;
}

void SceneRenderer::releaseUndrawn() {
    // With limits of zero, what the latest gather() stamped has age 0 and stays, unless its owner
    // is gone; older textures and layouts go.
    evict(0, 0);
}

void SceneRenderer::evict(std::uint64_t textureFrames, std::uint64_t textFrames) {
    fonts_.trim();
    // Textures whose picture is gone, or not drawn for a while (uploaded again when drawn).
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A texture last drawn in frame 10 with a limit of 300 goes in frame 311. One whose owner
        // is gone goes at once, whatever its age.
        if (it->second.owner.expired() || frame_ - it->second.lastUsed > textureFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    // Layouts of texts not drawn for a while go, then the lines no layout holds.
    std::erase_if(texts_, [this, textFrames](const auto& entry) {
        return frame_ - entry.second.lastUsed > textFrames;
    });
    for (auto it = lines_.begin(); it != lines_.end();) {
        // A count of 1 means only this map holds the line. A cached layout is drawn without
        // calling lineTexture(), so a line on show may carry an old lastUsed: its count protects
        // it.
        if (it->second.use_count() == 1 && frame_ - it->second->lastUsed > textFrames) {
            if (it->second->place) {
                atlas_.release(*it->second->place);
            } else {
                SDL_DestroyTexture(it->second->texture);
            }
            it = lines_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace quorva::render
