/*
 * Turns raw pointer, wheel and key input into calls on the handler components of scene elements.
 * Each pointer position is resolved by a raycast to the topmost element, and the event then goes
 * to the nearest ancestor, or the element itself, that has an active handler of the right kind. A
 * press records what it hit, and the following moves and the release work from that record to tell
 * a drag from a click. Input is stamped with a frame number so that the ThisFrame queries can
 * answer later. Handlers may destroy elements, so targets that outlive a call are held as Refs.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Selectable.h"

namespace quorva::ui {
namespace {

// The system enabled last is the current one.
engine::Ref<EventSystem> gCurrent;

// Collects the receivers before any is called, so the walk by index is over by the time handlers
// run. Disabled or inactive components are left out, which lets receiverFor() pass on to an
// ancestor.
template <class H>
std::vector<H*> receiversOn(engine::GameObject& o) {
    std::vector<H*> out;
    for (std::size_t i = 0; i < o.componentCount(); ++i) {
        engine::Component& c = o.component(i);
        if (auto* h = dynamic_cast<H*>(&c); h != nullptr && c.isActiveAndEnabled()) {
            out.push_back(h);
        }
    }
    return out;
}

// The nearest element from `from` upwards with a receiver of kind H.
template <class H>
engine::GameObject* receiverFor(engine::GameObject* from) {
    for (engine::GameObject* o = from; o != nullptr; o = o->parent()) {
        if (!receiversOn<H>(*o).empty()) {
            return o;
        }
    }
    return nullptr;
}

template <class H, class Call>
void deliver(engine::GameObject* target, Call call) {
    if (target == nullptr) {
        return;
    }
    // A handler may destroy the element it sits on; the remaining receivers are then skipped.
    const engine::Ref<engine::GameObject> keep(target);
    for (H* h : receiversOn<H>(*target)) {
        if (!keep) {
            return;
        }
        call(*h);
    }
}

// Which graphics a hit may land on: all, or those the player could see when pressing.
struct Seen {
    std::uint64_t shownBefore = UINT64_MAX;  // shown no later than this order
    double shownBy = 0;                      // and no later than this time (with a guard)
    bool timed = false;

    // With a press at time 10.0 and a guard of 0.3, shownBy is 9.7: a graphic shown at 9.5 can be
    // hit, one shown at 9.8 cannot, and the press falls through to whatever lies beneath.
    template <class Shown>
    bool admits(const Shown& g) const {
        return g.shownOrder() < shownBefore && (!timed || g.shownAt() <= shownBy);
    }
};

bool takesHit(const engine::GameObject& o, Vec2 p, const Seen& seen) {
    const auto* r = o.getComponent<RectTransform>();
    if (r == nullptr) {
        return false;
    }
    // A scrolling list takes presses anywhere over its viewport, between its rows too.
    if (const auto* area = o.getComponent<ScrollArea>();
        area != nullptr && area->isActiveAndEnabled() && seen.admits(*area) &&
        r->containsScreenPoint(p)) {
        return true;
    }
    for (const Graphic* g : o.getComponents<Graphic>()) {
        if (g->enabled() && g->raycastTarget() && seen.admits(*g) && r->containsScreenPoint(p)) {
            return true;
        }
    }
    return false;
}

// Depth first, with later children before earlier ones and children before their parent. A child
// may be hit outside its parent's rectangle unless the parent has a RectMask, which cuts off the
// whole subtree for points outside it.
engine::GameObject* hitIn(engine::GameObject& o, Vec2 p, const Seen& seen) {
    if (!o.activeInHierarchy() || !CanvasGroup::blocksRaycastsAt(o)) {
        return nullptr;
    }
    if (o.getComponent<RectMask>() != nullptr) {
        const auto* r = o.getComponent<RectTransform>();
        if (r != nullptr && !r->containsScreenPoint(p)) {
            return nullptr;
        }
    }
    for (std::size_t i = o.childCount(); i-- > 0;) {
        if (engine::GameObject* hit = hitIn(*o.child(i), p, seen)) {
            return hit;
        }
    }
    return takesHit(o, p, seen) ? &o : nullptr;
}

// The element itself comes first and its root last; null gives an empty list.
std::vector<engine::GameObject*> chain(engine::GameObject* o) {
    std::vector<engine::GameObject*> out;
    for (; o != nullptr; o = o->parent()) {
        out.push_back(o);
    }
    return out;
}

float distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

EventSystem* EventSystem::current() {
    return gCurrent.get();
}

void EventSystem::onEnable() {
    gCurrent = this;
}

void EventSystem::onDisable() {
    // If another system has been enabled since, disabling this one must not clear it.
    if (gCurrent.get() == this) {
        gCurrent.reset();
    }
}

// Input belongs to the next frame: stamped 42 while the count is 41, it matches the ThisFrame
// queries once the count reaches 42. Without a scene the result is 0.
std::uint64_t EventSystem::inputFrame() const {
    const engine::Scene* s = scene();
    return s != nullptr ? s->frameCount() + 1 : 0;
}

double EventSystem::now() const {
    const engine::Scene* s = scene();
    return s != nullptr ? s->clock().realtimeSinceStartup() : 0;
}

engine::GameObject* EventSystem::raycast(Vec2 screen) const {
    return raycastSeen(screen, UINT64_MAX, 0);
}

engine::GameObject* EventSystem::raycastSeen(Vec2 screen, std::uint64_t shownBefore,
                                             double pressedAt) const {
    Seen seen;
    seen.shownBefore = shownBefore;
    // The unrestricted order used by raycast() also switches the guard off, so hover and scrolling
    // see newly shown graphics at once.
    if (revealGuard_ > 0 && shownBefore != UINT64_MAX) {
        seen.timed = true;
        seen.shownBy = pressedAt - revealGuard_;
    }
    engine::Scene* s = scene();
    if (s == nullptr) {
        return nullptr;
    }
    std::vector<engine::GameObject*> roots;
    for (std::size_t i = 0; i < s->rootCount(); ++i) {
        roots.push_back(&s->root(i));
    }
    const auto order = [](const engine::GameObject* o) {
        const auto* c = o->getComponent<Canvas>();
        return c != nullptr ? c->sortingOrder() : 0;
    };
    // Top first: higher sorting order, then later roots.
    std::stable_sort(roots.begin(), roots.end(),
                     [&](auto* a, auto* b) { return order(a) < order(b); });
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        if (engine::GameObject* hit = hitIn(**it, screen, seen)) {
            return hit;
        }
    }
    return nullptr;
}

// A snapshot of the current fields, so callers must update the state before taking it.
PointerEventData EventSystem::eventData() const {
    PointerEventData e;
    e.position = position_;
    e.pressPosition = pressPosition_;
    e.delta = delta_;
    e.pressed = pressHit_;
    e.hovered = hovered_;
    e.dragging = dragging_;
    return e;
}

// Compares whole ancestor chains, so moving from Panel/A to Panel/B exits A and enters B while
// Panel hears nothing. Exits run from the innermost element outwards, enters from the outermost
// inwards.
void EventSystem::updateHover(engine::GameObject* hit) {
    if (hit == hovered_.get()) {
        return;
    }
    const auto before = chain(hovered_.get());
    const auto after = chain(hit);
    // Set before the events go out, so that they already carry the new element.
    hovered_ = hit;
    const PointerEventData e = eventData();
    // Refs, because an exit or enter handler may destroy elements still waiting for their turn.
    std::vector<engine::Ref<engine::GameObject>> leaving;
    for (engine::GameObject* o : before) {
        if (std::find(after.begin(), after.end(), o) == after.end()) {
            leaving.emplace_back(o);
        }
    }
    std::vector<engine::Ref<engine::GameObject>> entering;
    for (auto it = after.rbegin(); it != after.rend(); ++it) {
        if (std::find(before.begin(), before.end(), *it) == before.end()) {
            entering.emplace_back(*it);
        }
    }
    for (const auto& o : leaving) {
        deliver<PointerExitHandler>(o.get(), [&](auto& h) { h.onPointerExit(e); });
    }
    for (const auto& o : entering) {
        deliver<PointerEnterHandler>(o.get(), [&](auto& h) { h.onPointerEnter(e); });
    }
}

void EventSystem::pointerMove(Vec2 screen) {
    delta_ = screen - position_;
    position_ = screen;
    updateHover(raycast(screen));
    if (!pressed_) {
        return;
    }
    // With a threshold of 10 and two moves of 6 in a line, the first does nothing and the second
    // starts the drag with a delta of 12. dragging_ becomes true even when nothing handles drags,
    // which keeps the release from counting as a click.
    if (!dragging_ && distance(position_, pressPosition_) >= dragThreshold_) {
        dragging_ = true;
        // An element that handles dragging is preferred, even when a nearer one only handles its
        // beginning.
        engine::GameObject* target = receiverFor<DragHandler>(pressHit_.get());
        if (target == nullptr) {
            target = receiverFor<BeginDragHandler>(pressHit_.get());
        }
        dragTarget_ = target;
        // The first drag notice moves by all the way from the press, so what follows the
        // pointer loses nothing to the threshold, however many moves it took.
        delta_ = position_ - pressPosition_;
        const PointerEventData e = eventData();
        deliver<BeginDragHandler>(target, [&](auto& h) { h.onBeginDrag(e); });
    }
    // Also runs in the move that starts the drag, so onBeginDrag is followed at once by an onDrag
    // with the same delta.
    if (dragging_) {
        const PointerEventData e = eventData();
        deliver<DragHandler>(dragTarget_.get(), [&](auto& h) { h.onDrag(e); });
    }
}

void EventSystem::pointerDown(Vec2 screen) {
    // Brings hover and position up to date before the press is recorded.
    if (screen != position_) {
        pointerMove(screen);
    }
    // The order and time of the press are kept for the release, which must test against the same
    // set of graphics.
    pressOrder_ = nextShowOrder();
    pressTime_ = now();
    engine::GameObject* hit = raycastSeen(screen, pressOrder_, pressTime_);
    pressed_ = true;
    downFrame_ = inputFrame();
    dragging_ = false;
    pressPosition_ = screen;
    delta_ = {};
    pressHit_ = hit;
    // A press selects the control under it, or clears the selection.
    engine::GameObject* selectable = receiverFor<Selectable>(hit);
    // Selection changes before onPointerDown is delivered, so those handlers see the new
    // selection.
    if (selectable != selected_.get()) {
        setSelected(selectable);
    }
    const PointerEventData e = eventData();
    deliver<PointerDownHandler>(receiverFor<PointerDownHandler>(hit),
                                [&](auto& h) { h.onPointerDown(e); });
}

void EventSystem::pointerUp(Vec2 screen) {
    if (!pressed_) {
        return;
    }
    // Done while pressed_ is still true, so a release that lands past the threshold becomes a drag
    // and not a click.
    if (screen != position_) {
        pointerMove(screen);
    }
    // Taken before the press state is cleared, so the up, end-drag and click handlers still see
    // the pressed element and the dragging flag.
    const PointerEventData e = eventData();
    pressed_ = false;
    upFrame_ = inputFrame();
    releasePosition_ = screen;
    engine::GameObject* pressHit = pressHit_.get();
    // Goes to the element that was pressed, wherever the pointer is now.
    deliver<PointerUpHandler>(receiverFor<PointerUpHandler>(pressHit),
                              [&](auto& h) { h.onPointerUp(e); });
    if (dragging_) {
        deliver<EndDragHandler>(dragTarget_.get(), [&](auto& h) { h.onEndDrag(e); });
    } else {
        // Read again from the Ref, since an onPointerUp handler may have destroyed the pressed
        // element.
        engine::GameObject* clicked = receiverFor<PointerClickHandler>(pressHit_.get());
        engine::GameObject* under = raycastSeen(screen, pressOrder_, pressTime_);
        // The click receivers are compared, not the elements hit, so pressing a button's label and
        // releasing on its icon still clicks the button. Something that appeared over the button
        // during the press is ignored by the raycast and does not block the click.
        if (clicked != nullptr && clicked == receiverFor<PointerClickHandler>(under)) {
            deliver<PointerClickHandler>(clicked, [&](auto& h) { h.onPointerClick(e); });
        }
    }
    dragging_ = false;
    pressHit_.reset();
    dragTarget_.reset();
}

void EventSystem::scroll(Vec2 notches) {
    // Uses the position of the last pointer event, as wheel input brings none of its own.
    engine::GameObject* target = receiverFor<ScrollHandler>(raycast(position_));
    PointerEventData e = eventData();
    e.scrollDelta = notches;
    deliver<ScrollHandler>(target, [&](auto& h) { h.onScroll(e); });
}

void EventSystem::keyDown(Key key) {
    // Keeps presses of the running frame, which may still be asked about. At count 42 the input
    // frame is 43, so stamps of 42 stay and older ones go.
    std::erase_if(keys_, [&](const KeyPress& k) { return k.frame + 1 < inputFrame(); });
    keys_.push_back({key, inputFrame()});
    engine::GameObject* sel = selected_.get();
    InputField* field = sel != nullptr ? sel->getComponent<InputField>() : nullptr;
    // The key is already recorded, so keyDownThisFrame() reports it whether or not a field takes
    // it.
    if (field == nullptr || !field->isFocused()) {
        return;
    }
    if (key == Key::Return || key == Key::KeypadEnter) {
        field->entry().pressReturn();
    } else if (key == Key::Backspace) {
        field->entry().backspace();
    }
}

bool EventSystem::keyDownThisFrame(Key key) const {
    const engine::Scene* s = scene();
    const std::uint64_t now = s != nullptr ? s->frameCount() : 0;
    return std::any_of(keys_.begin(), keys_.end(),
                       [&](const KeyPress& k) { return k.key == key && k.frame == now; });
}

bool EventSystem::pointerDownThisFrame() const {
    const engine::Scene* s = scene();
    // A stamp of 0 means no press has been recorded in a scene.
    return s != nullptr && downFrame_ != 0 && downFrame_ == s->frameCount();
}

bool EventSystem::pointerUpThisFrame() const {
    const engine::Scene* s = scene();
    return s != nullptr && upFrame_ != 0 && upFrame_ == s->frameCount();
}

void EventSystem::typeText(std::string_view text) {
    engine::GameObject* sel = selected_.get();
    // Text is dropped unless the selected element has an InputField.
    if (InputField* field = sel != nullptr ? sel->getComponent<InputField>() : nullptr) {
        field->entry().type(text);
    }
}

void EventSystem::setSelected(engine::GameObject* object) {
    engine::GameObject* old = selected_.get();
    if (old == object) {
        return;
    }
    // Set before the callbacks, so an onDeselect handler that asks for the selection sees the new
    // one.
    selected_ = object;
    if (old != nullptr) {
        for (Selectable* s : old->getComponents<Selectable>()) {
            s->onDeselect();
        }
    }
    // An onDeselect handler may have selected something else or destroyed the object; onSelect is
    // then skipped.
    if (object != nullptr && selected_.get() == object) {
        for (Selectable* s : object->getComponents<Selectable>()) {
            s->onSelect();
        }
    }
}

}  // namespace quorva::ui
