/*
 * Walks the scene's drawn canvases in drawing order for two jobs. For layout, one LayoutWalk
 * gathers controls, pointer blockers and misplaced texts over all canvases, and faults() then
 * weighs them against each other, so it has to run last. For sprites, measureTree() records the
 * largest size each sprite is drawn at in a map the caller keeps, and blurredSprites() turns that
 * map into faults. A SpriteWatch carries what one measuring walk saw to the next call, which can
 * then limit itself to changed images and the skeletons.
 */
#include "apps/client/ScreenAudit.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Sprite.h"

namespace quorva::client {
namespace {

using engine::GameObject;

// Pixels an edge may pass another's before it counts (rounding, anti-aliased edges).
constexpr float kSlack = 2;
// A control covering this much of the screen is a backdrop (a click outside closes).
constexpr float kBackdropShare = 0.9F;

// A rectangle on screen, y up.
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
    bool empty() const { return width() <= 0 || height() <= 0; }
    // Boxes that lie apart give a negative size, which empty() covers: x 0..10 cut with 20..30
    // becomes 20..10, a width of -10.
    Box cut(const Box& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    bool holds(const Box& o) const {
        return o.x0 >= x0 - kSlack && o.y0 >= y0 - kSlack && o.x1 <= x1 + kSlack &&
               o.y1 <= y1 + kSlack;
    }
    // Overlapping by more than the slack both ways.
    bool overlaps(const Box& o) const {
        // Spans 0..100 and 98..200 share 2 pixels, which is still within the slack; 97..200 shares
        // 3 and counts, provided the other axis does too.
        const Box c = cut(o);
        return c.width() > kSlack && c.height() > kSlack;
    }
};

Box screenBox(const ui::RectTransform& rt, const ui::Rect& local) {
    // All four corners are mapped because under a rotation any of them may be the outermost; the
    // result is the upright box around them.
    const ui::Vec2 corners[] = {rt.localToScreen(local.min()), rt.localToScreen(local.max()),
                                rt.localToScreen({local.x, local.y + local.height}),
                                rt.localToScreen({local.x + local.width, local.y})};
    Box b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const auto& p : corners) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

// The drawn canvases in drawing order.
std::vector<const GameObject*> canvasesOf(const engine::Scene& scene) {
    std::vector<const ui::Canvas*> canvases;
    const auto collect = [&canvases](const GameObject& o, const auto& self) -> void {
        if (!o.activeInHierarchy()) {
            return;
        }
        // The search stops at an enabled canvas, so canvases nested in it are walked as part of it
        // and not listed twice. A disabled canvas is passed through, and those below it can still
        // be found.
        if (const auto* c = o.getComponent<ui::Canvas>(); c && c->enabled()) {
            canvases.push_back(c);
            return;
        }
        for (std::size_t i = 0; i < o.childCount(); ++i) {
            self(*o.child(i), self);
        }
    };
    for (std::size_t i = 0; i < scene.rootCount(); ++i) {
        collect(scene.root(i), collect);
    }
    // Stable, so canvases with equal sorting order keep their tree order and the later one counts
    // as drawn on top.
    std::stable_sort(canvases.begin(), canvases.end(), [](const auto* a, const auto* b) {
        return a->sortingOrder() < b->sortingOrder();
    });
    std::vector<const GameObject*> out;
    for (const auto* c : canvases) {
        out.push_back(&c->gameObject());
    }
    return out;
}

bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// The screen an element belongs to: the outermost element above it named as a screen
// template is ("...Prefab"), else the element just below its canvas.
const GameObject* screenOf(const GameObject& o, const GameObject& canvas) {
    const GameObject* screen = nullptr;
    const GameObject* top = &o;
    // Goes on up to the canvas instead of stopping at the first match, so for
    // ShopPrefab/RowPrefab/Buy the answer is ShopPrefab. Given the canvas itself, the loop does
    // not run and the canvas is returned.
    for (const GameObject* p = &o; p != nullptr && p != &canvas; p = p->parent()) {
        if (endsWith(p->name(), "Prefab")) {
            screen = p;
        }
        top = p;
    }
    return screen != nullptr ? screen : top;
}

std::string pathBelow(const GameObject& o, const GameObject& screen) {
    if (&o == &screen) {
        return ".";
    }
    std::string path = o.name();
    // Names are put in front while climbing, so Ok inside Panel inside the screen gives
    // "Panel/Ok".
    for (const GameObject* p = o.parent(); p != nullptr && p != &screen; p = p->parent()) {
        path = p->name() + "/" + path;
    }
    return path;
}

bool drawsSomething(const GameObject& o) {
    for (const ui::Graphic* g : o.getComponents<ui::Graphic>()) {
        // Texts do not count, because the answer picks the box that texts are measured against.
        if (g->enabled() && g->color().a > 0 && dynamic_cast<const ui::Text*>(g) == nullptr) {
            return true;
        }
    }
    return false;
}

bool takesPointer(const GameObject& o) {
    for (const ui::Graphic* g : o.getComponents<ui::Graphic>()) {
        // Colour is not looked at: a fully transparent graphic still takes the pointer if it is a
        // raycast target.
        if (g->enabled() && g->raycastTarget()) {
            return true;
        }
    }
    return false;
}

// Something a control shows on it: a text with words, a picture (not a frame) or a texture.
bool marked(const GameObject& o, bool self) {
    if (!o.activeInHierarchy() || ui::CanvasGroup::alphaOf(o) <= 0) {
        return false;
    }
    if (const auto* t = o.getComponent<ui::Text>();
        t && t->enabled() && t->color().a > 0 &&
        t->visibleText().find_first_not_of(" \n") != std::string::npos) {
        return true;
    }
    for (const ui::Image* i : o.getComponents<ui::Image>()) {
        const bool frame = i->type() == ui::ImageType::Sliced || i->type() == ui::ImageType::Tiled;
        // On the control itself a sliced or tiled image is its plate and proves nothing; the same
        // image on a child counts as a mark.
        if (i->enabled() && i->color().a > 0 && i->sprite() && (!frame || !self)) {
            return true;
        }
    }
    if (const auto* r = o.getComponent<ui::RawImage>(); r && r->enabled() && r->texture()) {
        return true;
    }
    for (std::size_t k = 0; k < o.childCount(); ++k) {
        if (marked(*o.child(k), false)) {
            return true;
        }
    }
    return false;
}

// A button drawn as a visible plate with nothing on it.
bool blank(const GameObject& o) {
    if (o.getComponent<ui::Button>() == nullptr) {
        return false;
    }
    const auto* plate = o.getComponent<ui::Image>();
    // A button with no visible plate, such as a bare click area, is not called blank.
    if (plate == nullptr || !plate->enabled() || plate->color().a <= 0) {
        return false;
    }
    return !marked(o, true);
}

// The box a text's lines take inside its rectangle, by its alignment.
Box textBlock(const ui::Text& text, const ui::RectTransform& rt) {
    const ui::Rect r = rt.rect();
    float w = text.preferredWidth();
    float h = text.preferredHeight();
    // Wrapping limits the width alone. The height is limited only when the overflow mode is not
    // Overflow, so a wrapped text in that mode can still run out of its rectangle vertically.
    if (text.wrap()) {
        w = std::min(w, r.width);
    }
    if (text.overflow() != ui::TextOverflow::Overflow) {
        w = std::min(w, r.width);
        h = std::min(h, r.height);
    }
    // The alignment's number is read as a cell of a three by three grid, the remainder giving the
    // column from the left and the quotient the row from the top, so this depends on the order of
    // the enum. For 5, a text 40 wide in a rectangle 100 wide moves right by 60 * 2 / 2 = 60, and
    // row 1 centres it vertically. A text larger than its rectangle makes the spare space negative
    // and spills over according to the same alignment.
    const int align = static_cast<int>(text.alignment());
    const float x = r.x + (r.width - w) * static_cast<float>(align % 3) / 2;
    const float y = r.y + (r.height - h) * static_cast<float>(2 - align / 3) / 2;
    return screenBox(rt, {x, y, w, h});
}

// A control, a pointer blocker or a text as the walk met it. The orders number visited objects
// across all canvases, so a greater one is drawn later.
struct Element {
    const GameObject* object = nullptr;
    const GameObject* canvas = nullptr;
    std::size_t order = 0;  // drawing order
    // Filled in for controls alone. A control at order 5 with two visited descendants ends at 8.
    std::size_t end = 0;    // the order after its last descendant
    Box box;
    bool control = false;  // a control, or a part of one
};

// Gathers first and judges afterwards: canvas() is called once per canvas, in drawing order
// because the numbering runs on from one to the next, and faults() after the last. The elements
// keep plain pointers into the scene, which must stay unchanged until then.
class LayoutWalk {
  public:
    explicit LayoutWalk(LayoutKind kind) : kind_(kind) {}

    void canvas(const GameObject& root) {
        canvas_ = &root;
        // The starting clip is far larger than a screen and cuts nothing in practice; masks narrow
        // it on the way down.
        visit(root, {-1e9F, -1e9F, 1e9F, 1e9F}, nullptr, false);
    }

    std::vector<ScreenFault> faults() const {
        std::vector<ScreenFault> out = textFaults_;
        std::vector<const Element*> reachable;
        for (const Element& c : controls_) {
            // Controls under a modal layer and backdrops are meant to be overlapped, so they drop
            // out before the other checks.
            if (!covered(c) && !backdrop(c)) {
                reachable.push_back(&c);
            }
        }
        for (const Element* c : reachable) {
            if (blank(*c->object)) {
                out.push_back(fault(*c, "shows neither a label nor an icon"));
            }
        }
        for (std::size_t i = 0; i < reachable.size(); ++i) {
            for (std::size_t j = i + 1; j < reachable.size(); ++j) {
                // controls_ is filled in visiting order, so the smaller index is the one drawn
                // below.
                const Element& below = *reachable[i];
                const Element& above = *reachable[j];
                // Descent is asked in this direction only, since a parent is visited before its
                // children and the lower control cannot lie inside the upper one.
                if (above.object->isDescendantOf(*below.object) || fanned(above, below) ||
                    inset(above, below) || states(above, below) || !above.box.overlaps(below.box)) {
                    continue;
                }
                out.push_back(fault(above, "overlaps " + name(below)));
            }
        }
        return out;
    }

  private:
    // Visits a parent before its children, which is the drawing order. clip is the area that masks
    // above leave visible, box the nearest visible ancestor that draws something (null if there is
    // none), and inControl tells whether a control lies above.
    void visit(const GameObject& o, Box clip, const GameObject* box, bool inControl) {
        if (!o.activeInHierarchy()) {
            return;
        }
        const bool blocks = ui::CanvasGroup::blocksRaycastsAt(o);
        // A fully transparent group that still blocks the pointer is walked on: nothing in it is
        // visible, but it can cover the controls below.
        if (ui::CanvasGroup::alphaOf(o) <= 0 && !blocks) {
            return;
        }
        const std::size_t order = next_++;
        const auto* rt = o.getComponent<ui::RectTransform>();
        // Without a RectTransform the box stays empty, so the object is neither a control nor a
        // blocker, yet its children are visited.
        const Box own = rt ? screenBox(*rt, rt->rect()).cut(clip) : Box{};
        const bool visible = rt && !own.empty() && ui::CanvasGroup::alphaOf(o) > 0;
        // An index rather than a pointer, because controls found further down may make the vector
        // move its elements.
        std::size_t control = controls_.size();
        bool isControl = false;
        if (rt && !own.empty() && blocks) {
            for (const auto* s : o.getComponents<ui::Selectable>()) {
                isControl = isControl || s->isInteractable();
            }
            // A control nobody sees is left to the modal rule: it only takes the pointer.
            isControl = isControl && visible;
            if (isControl) {
                controls_.push_back({&o, canvas_, order, 0, own, true});
            }
            // A control's own plates hide what lies below as a fault, not as a modal layer,
            // unless the control is a backdrop.
            if (takesPointer(o)) {
                blockers_.push_back({&o, canvas_, order, 0, own, isControl || inControl});
            }
        }
        if (const auto* text = o.getComponent<ui::Text>();
            visible && text && text->enabled() && text->color().a > 0 && box != nullptr) {
            checkText(o, *text, *rt, *box, clip);
        }
        // The mask narrows the clip for the children only; the object's own box and text were
        // handled with the clip from above.
        if (rt && o.getComponent<ui::RectMask>() != nullptr) {
            clip = own;
        }
        // Set after the text check, so a text is compared with a plate above it and not with a
        // graphic on its own object.
        const GameObject* inner = visible && drawsSomething(o) ? &o : box;
        for (std::size_t i = 0; i < o.childCount(); ++i) {
            visit(*o.child(i), clip, inner, inControl || isControl);
        }
        // Known only now that the whole branch has been numbered.
        if (isControl) {
            controls_[control].end = next_;
        }
    }

    void checkText(const GameObject& o, const ui::Text& text, const ui::RectTransform& rt,
                   const GameObject& box, const Box& clip) {
        if (text.visibleText().find_first_not_of(" \n") == std::string::npos) {
            return;
        }
        // Not null: visit() passes on as box only elements that are visible, and those have a
        // RectTransform.
        const auto* boxRect = box.getComponent<ui::RectTransform>();
        // The outer box is not cut by the mask, so a row's text that is half scrolled away along
        // with its plate still counts as inside.
        const Box outer = screenBox(*boxRect, boxRect->rect());
        const Box block = textBlock(text, rt);
        // A list row's text scrolled out of view is cut by the list, not misplaced.
        if (block.cut(clip).empty() || outer.holds(block)) {
            return;
        }
        // These two serve only to build names for the message, so their orders stay 0.
        const Element e{&o, canvas_, 0, 0, block};
        const Element b{&box, canvas_, 0, 0, outer};
        textFaults_.push_back(
            fault(e, "text \"" + text.visibleText().substr(0, 40) + "\" runs outside " + name(b)));
    }

    // Like controls side by side under one parent, each partly over the one before (a hand of
    // cards): every one keeps its own visible part.
    static bool fanned(const Element& a, const Element& b) {
        // Two cards of 100x150 at x 0 and x 60 pass. Two at the same spot do not, as one of the
        // offsets has to exceed the slack.
        return a.object->parent() == b.object->parent() &&
               std::fabs(a.box.width() - b.box.width()) <= kSlack &&
               std::fabs(a.box.height() - b.box.height()) <= kSlack &&
               (std::fabs(a.box.x0 - b.box.x0) > kSlack || std::fabs(a.box.y0 - b.box.y0) > kSlack);
    }

    // A small control set into a neighbour (a field's clear button), wholly inside it.
    static bool inset(const Element& above, const Element& below) {
        // The strict area test keeps a sibling of exactly the same size from passing as inset.
        return above.object->parent() == below.object->parent() && below.box.holds(above.box) &&
               above.box.width() * above.box.height() < below.box.width() * below.box.height();
    }

    // In a template, two controls at one place under one parent: states of one control.
    bool states(const Element& a, const Element& b) const {
        // All four edges have to agree within the slack. On any other layout kind, such a pair is
        // still reported.
        return kind_ == LayoutKind::Template && a.object->parent() == b.object->parent() &&
               std::fabs(a.box.x0 - b.box.x0) <= kSlack &&
               std::fabs(a.box.y0 - b.box.y0) <= kSlack &&
               std::fabs(a.box.x1 - b.box.x1) <= kSlack && std::fabs(a.box.y1 - b.box.y1) <= kSlack;
    }

    // Wholly under an element drawn after it that takes the pointer: a modal layer.
    bool covered(const Element& c) const {
        return std::any_of(blockers_.begin(), blockers_.end(), [this, &c](const Element& b) {
            // Starting from c.end leaves out the control itself and its descendants: one at order
            // 5 with end 8 can be covered from order 8 on, so its own label or icon never hides
            // it.
            return b.order >= c.end && b.box.holds(c.box) && (!b.control || backdrop(b));
        });
    }

    bool backdrop(const Element& c) const {
        const auto* rt = c.canvas->getComponent<ui::RectTransform>();
        if (rt == nullptr) {
            return false;
        }
        const Box screen = screenBox(*rt, rt->rect());
        // The area is compared with that of the control's canvas: 1920x1000 on 1920x1080 is about
        // 0.93 and counts as a backdrop. The box is cut by masks but not by the canvas, so one
        // that reaches beyond it may give a share above 1.
        const float share = (c.box.width() * c.box.height()) / (screen.width() * screen.height());
        return share >= kBackdropShare;
    }

    static std::string name(const Element& e) {
        const GameObject* screen = screenOf(*e.object, *e.canvas);
        return screen->name() + ": " + pathBelow(*e.object, *screen);
    }

    static ScreenFault fault(const Element& e, std::string what) {
        const GameObject* screen = screenOf(*e.object, *e.canvas);
        return {screen->name(), pathBelow(*e.object, *screen), std::move(what)};
    }

    LayoutKind kind_;
    const GameObject* canvas_ = nullptr;
    std::size_t next_ = 0;
    std::vector<Element> controls_;
    std::vector<Element> blockers_;
    std::vector<ScreenFault> textFaults_;
};

float length(ui::Vec2 a, ui::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Each size takes its own maximum, so 100x20 followed by 50x80 leaves 100x80, which no single
// drawing had. The picture's size is not a maximum but that of the latest drawing.
void keep(std::map<std::string, DrawnSprite>& largest, const std::string& name, DrawnSprite d) {
    auto [it, added] = largest.emplace(name, d);
    if (!added) {
        it->second.width = std::max(it->second.width, d.width);
        it->second.height = std::max(it->second.height, d.height);
        it->second.imageWidth = std::max(it->second.imageWidth, d.imageWidth);
        it->second.imageHeight = std::max(it->second.imageHeight, d.imageHeight);
        it->second.pictureWidth = d.pictureWidth;
        it->second.pictureHeight = d.pictureHeight;
    }
}

// Screen pixels of the image's sprite as drawn, for the sizes of its rectangle.
std::optional<DrawnSprite> drawnImage(const ui::Image& image, const ui::RectTransform& rt) {
    const ui::SpritePtr& sprite = image.sprite();
    if (!sprite || !sprite->texture || sprite->rect.width <= 0 || sprite->rect.height <= 0) {
        return std::nullopt;
    }
    ui::Rect r = rt.rect();
    // The length on screen of one local unit along each axis, measured as a distance so that a
    // rotated element gives the same scale as an upright one.
    const float sx = length(rt.localToScreen({0, 0}), rt.localToScreen({1, 0}));
    const float sy = length(rt.localToScreen({0, 0}), rt.localToScreen({0, 1}));
    const ui::Vec2 units = sprite->size();
    if (image.type() == ui::ImageType::Sliced || image.type() == ui::ImageType::Tiled) {
        // Without a border the image is measured like a plain one, by the size of its rectangle.
        if (!sprite->border.empty()) {
            // The borders keep their size: the picture is drawn at the element's scale.
            return DrawnSprite{units.x * sx, units.y * sy, sprite->rect.width, sprite->rect.height};
        }
    }
    if (image.preserveAspect()) {
        // The smaller ratio wins, so the picture fits both ways: 50x50 in a 200x100 rectangle
        // gives min(4, 2) = 2 and is drawn at 100x100.
        const float fit = std::min(r.width / sprite->rect.width, r.height / sprite->rect.height);
        r.width = sprite->rect.width * fit;
        r.height = sprite->rect.height * fit;
    }
    if (r.width <= 0 || r.height <= 0) {
        return std::nullopt;
    }
    return DrawnSprite{r.width * sx, r.height * sy, sprite->rect.width, sprite->rect.height};
}

void measureSkeleton(const GameObject& o, const anim::SkeletonGraphic& graphic,
                     const ui::SpriteSource& sprites, std::map<std::string, DrawnSprite>& largest) {
    const anim::Skeleton* skeleton = graphic.skeleton();
    if (skeleton == nullptr) {
        return;
    }
    const auto& slots = skeleton->data().slots();
    const engine::Vector3 scale = o.lossyScale();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const anim::Attachment* att = skeleton->attachmentOf(i);
        if (att == nullptr) {
            continue;
        }
        const ui::SpritePtr sprite = sprites.sprite(att->sprite);
        if (!sprite || sprite->rect.width <= 0 || sprite->rect.height <= 0) {
            continue;
        }
        // An attachment that states no positive size takes the sprite's own, each axis by itself.
        const float w = att->width > 0 ? att->width : sprite->size().x;
        const float h = att->height > 0 ? att->height : sprite->size().y;
        const auto& bone = skeleton->bones()[static_cast<std::size_t>(slots[i].bone)];
        const anim::Affine place =
            bone.world * anim::Affine::of(att->x, att->y, att->rotation, att->scaleX, att->scaleY);
        // Three corners are enough: from the first to the second is the drawn width, from the
        // first to the third the height. Taking distances after the bone's transform keeps both
        // right when the bone is turned; the object's scale is applied to each component before
        // the length.
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        place.apply(-w / 2, -h / 2, x0, y0);
        place.apply(w / 2, -h / 2, x1, y1);
        place.apply(-w / 2, h / 2, x2, y2);
        const float drawnW = std::hypot((x1 - x0) * scale.x, (y1 - y0) * scale.y);
        const float drawnH = std::hypot((x2 - x0) * scale.x, (y2 - y0) * scale.y);
        keep(largest, sprite->name, {drawnW, drawnH, sprite->rect.width, sprite->rect.height});
    }
}

// The component as a T when it is one; T is final, so its exact type tells (a type compare,
// where a cast walks the class tree).
template <class T>
const T* exactly(const engine::Component& c) {
    // Without this, an object of a class derived from T would fail the type compare and be passed
    // over silently.
    static_assert(std::is_final_v<T>);
    return typeid(c) == typeid(T) ? static_cast<const T*>(&c) : nullptr;
}

void measureImage(const ui::Image& image, const ui::RectTransform& rt,
                  std::map<std::string, DrawnSprite>& largest) {
    if (!image.enabled() || image.color().a <= 0) {
        return;
    }
    if (auto d = drawnImage(image, rt)) {
        // Set here and not for skeletons, so the image sizes in the map tell how large images
        // alone drew the sprite.
        d->imageWidth = d->width;
        d->imageHeight = d->height;
        keep(largest, image.sprite()->name, *d);
    }
}

// `alpha`: the groups' alpha above `o`, multiplied down the tree as it is walked. With a
// watch, notes what the walk read there.
void measureTree(const GameObject& o, const ui::SpriteSource* sprites,
                 std::map<std::string, DrawnSprite>& largest, float alpha, SpriteWatch* watch) {
    if (!o.activeInHierarchy()) {
        return;
    }
    const ui::RectTransform* rt = nullptr;
    const anim::SkeletonGraphic* skeleton = nullptr;
    // The list is read to its end before anything is measured, since a CanvasGroup may stand after
    // an image and its alpha has to count for that image too.
    for (std::size_t i = 0; i < o.componentCount(); ++i) {
        const engine::Component& c = o.component(i);
        if (const auto* group = exactly<ui::CanvasGroup>(c); group && group->enabled()) {
            alpha *= group->alpha();
            if (watch != nullptr) {
                // Noted before the return on zero alpha below, so a group that hides its branch is
                // still watched and a change of its alpha leads to a new walk.
                watch->groups.emplace_back(group, group->alpha());
            }
        } else if (const auto* r = exactly<ui::RectTransform>(c); r && !rt) {
            rt = r;
        } else if (const auto* s = exactly<anim::SkeletonGraphic>(c); s && !skeleton) {
            skeleton = s;
        }
    }
    if (alpha <= 0) {
        return;
    }
    for (std::size_t i = 0; rt && i < o.componentCount(); ++i) {
        if (const auto* image = exactly<ui::Image>(o.component(i))) {
            if (watch != nullptr) {
                // Noted even if the image is transparent at the moment and measures nothing, so
                // that a later change of its version gets it measured.
                watch->images.push_back({image, rt, image->version()});
            }
            measureImage(*image, *rt, largest);
        }
    }
    if (skeleton && skeleton->enabled() && sprites != nullptr) {
        measureSkeleton(o, *skeleton, *sprites, largest);
        if (watch != nullptr) {
            watch->skeletons.emplace_back(&o, skeleton);
        }
    }
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        measureTree(*o.child(i), sprites, largest, alpha, watch);
    }
}

float alphaAbove(const GameObject& canvas) {
    const GameObject* above = canvas.parent();
    // The canvas's own group is left out here because measureTree() multiplies it in when it
    // visits the canvas.
    return above ? ui::CanvasGroup::alphaOf(*above) : 1.0f;
}

// What the measure reads of the scene as a whole: objects and components added, removed,
// shown or hidden, switched on or off, moved, turned, scaled or resized.
SpriteWatch::Stamp stampNow() {
    return {GameObject::structureVersion(), GameObject::activityVersion(),
            GameObject::placementVersion(), ui::RectTransform::anchoringVersion(),
            engine::Component::enabledVersion()};
}

// Whether the scene still reads as the watch saw it, its images aside.
bool unchanged(const SpriteWatch& watch) {
    // Compared before the stored pointers below are followed: they may belong to something removed
    // since the walk, and a removal moves the structure counter.
    if (!watch.walked || watch.stamp != stampNow()) {
        return false;
    }
    for (const auto& [group, alpha] : watch.groups) {
        if (group->alpha() != alpha) {
            return false;
        }
    }
    for (std::size_t i = 0; i < watch.canvases.size(); ++i) {
        // Groups above a canvas lie outside the walk and are not in watch.groups, so their
        // combined alpha is compared separately.
        if (alphaAbove(*watch.canvases[i]) != watch.canvasAlphas[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string ScreenFault::line() const {
    return screen + ": " + element + ": " + what;
}

float DrawnSprite::magnification() const {
    // Without a picture size the result is 0.
    if (pictureWidth <= 0 || pictureHeight <= 0) {
        return 0;
    }
    // The more stretched axis decides: 200x50 from a 100x100 picture gives 2, though its height is
    // shrunk.
    return std::max(width / pictureWidth, height / pictureHeight);
}

std::vector<ScreenFault> auditLayout(const engine::Scene& scene, LayoutKind kind) {
    LayoutWalk walk(kind);
    // One walk takes all canvases, so a modal layer on one can cover controls on another.
    for (const GameObject* canvas : canvasesOf(scene)) {
        walk.canvas(*canvas);
    }
    return walk.faults();
}

void measureSprites(const engine::Scene& scene, const ui::SpriteSource* sprites,
                    std::map<std::string, DrawnSprite>& largest) {
    // Adds to the map without clearing it, so calls over many frames keep the largest sizes seen
    // in any of them.
    for (const GameObject* canvas : canvasesOf(scene)) {
        measureTree(*canvas, sprites, largest, alphaAbove(*canvas), nullptr);
    }
}

void measureSprites(const engine::Scene& scene, const ui::SpriteSource* sprites,
                    std::map<std::string, DrawnSprite>& largest, SpriteWatch& watch) {
    // The short way leaves out unchanged images, so the caller has to pass the map it used before;
    // an empty one would lack them.
    if (unchanged(watch)) {
        // The walk would reach the same images under the same groups: only those changed since,
        // and the skeletons, may measure otherwise.
        for (auto& reached : watch.images) {
            if (reached.image->version() != reached.version) {
                reached.version = reached.image->version();
                measureImage(*reached.image, *reached.rect, largest);
            }
        }
        // Measured on each call with no version to compare, as a skeleton's pose can change
        // without touching the stamp. A walk made without sprites noted none, so this loop is then
        // empty.
        for (const auto& [object, skeleton] : watch.skeletons) {
            if (sprites != nullptr) {
                measureSkeleton(*object, *skeleton, *sprites, largest);
            }
        }
        return;
    }
    watch.stamp = stampNow();
    watch.groups.clear();
    watch.images.clear();
    watch.skeletons.clear();
    watch.canvases = canvasesOf(scene);
    watch.canvasAlphas.clear();
    for (const GameObject* canvas : watch.canvases) {
        watch.canvasAlphas.push_back(alphaAbove(*canvas));
        // The walk starts from the very alpha that was stored, which is what unchanged() compares
        // with next time.
        measureTree(*canvas, sprites, largest, watch.canvasAlphas.back(), &watch);
    }
    watch.walked = true;
    ++watch.walks;
}

std::vector<ScreenFault> blurredSprites(const std::map<std::string, DrawnSprite>& drawn) {
    std::vector<ScreenFault> out;
    for (const auto& [name, d] : drawn) {
        if (d.magnification() > kSharpMagnification) {
            // Rounding is for the message only: a width of 99.6 prints as 100, while the test
            // above used the exact figure.
            const auto px = [](float v) { return std::to_string(std::lround(v)); };
            out.push_back({"sprite", name,
                           "drawn at " + px(d.width) + "x" + px(d.height) + " from a " +
                               px(d.pictureWidth) + "x" + px(d.pictureHeight) + " picture"});
        }
    }
    return out;
}

}  // namespace quorva::client
