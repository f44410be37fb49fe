/*
 * Drives the interface by element paths, sending the pointer and text events a person would cause.
 * find walks the scene from a root to the element, reachable picks a screen point where a raycast
 * really lands on it, and the actions send their events to that point. An action whose element
 * cannot be reached sends nothing further and returns false.
 */
#include "platform/ui/UiDriver.h"

#include <charconv>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace quorva::ui {

namespace {

// "Name" is the first child of that name; "Name[n]" the n-th of them, from 0
// (copies of one template share a name).
engine::GameObject* childAt(const engine::GameObject& parent, std::string_view segment) {
    const std::size_t open = segment.find('[');
    // A segment without a closing bracket is taken as a plain name, bracket included.
    if (open == std::string_view::npos || segment.back() != ']') {
        return parent.findChild(segment);
    }
    const std::string_view name = segment.substr(0, open);
    // For "Card[2]" the bracket is at 4 and the size is 7, so one character is taken from position
    // 5: "2".
    const std::string_view digits = segment.substr(open + 1, segment.size() - open - 2);
    std::size_t wanted = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), wanted);
    // The number must fill the brackets completely; "[]", "[2x]" and "[-1]" find nothing.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) {
        return nullptr;
    }
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        engine::GameObject* child = parent.child(i);
        // The counter drops only on children whose name matches, so "Card[2]" passes over two
        // cards and returns the third, whatever lies between them.
        if (child->name() == name && wanted-- == 0) {
            return child;
        }
    }
    return nullptr;
}

}  // namespace

engine::GameObject* UiDriver::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    engine::GameObject* at = nullptr;
    // The first segment is compared literally with root names, so the "[n]" form works only below
    // a root.
    for (std::size_t i = 0; i < scene_.rootCount() && at == nullptr; ++i) {
        if (scene_.root(i).name() == first) {
            at = &scene_.root(i);
        }
    }
    std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    while (at != nullptr && !rest.empty()) {
        const std::size_t next = rest.find('/');
        at = childAt(*at, rest.substr(0, next));
        rest = next == std::string_view::npos ? std::string_view{} : rest.substr(next + 1);
    }
    return at;
}

bool UiDriver::reachable(std::string_view path, Vec2& at) const {
    return reachable(find(path), path, at);
}

// Takes the element separately from its path so that choose can pass a row it found itself; the
// path then serves only for the log. On success the point that was hit is left in at.
bool UiDriver::reachable(engine::GameObject* target, std::string_view path, Vec2& at) const {
    if (target == nullptr || !target->activeInHierarchy()) {
        log::warning("UiDriver :: no active element at " + std::string(path));
        return false;
    }
    const auto* r = target->getComponent<RectTransform>();
    if (r == nullptr) {
        return false;
    }
    const auto hits = [&](Vec2 point) {
        engine::GameObject* hit = events_.raycast(point);
        // A hit on a descendant counts, such as a label inside a button; a hit on a parent or
        // sibling means the element is covered there.
        return hit != nullptr && (hit == target || hit->isDescendantOf(*target));
    };
    at = r->screenCenter();
    if (hits(at)) {
        return true;
    }
    // A control partly covered (a card under the next one in a fanned hand) is
    // tapped where it shows, as a person would: across its middle line.
    const Rect own = r->rect();
    // For a rect with x = -100 and width 200, the points tried are x = -80, -50, 50 and 80, at
    // half height.
    for (const float f : {0.1F, 0.25F, 0.75F, 0.9F}) {
        const Vec2 point = r->localToScreen({own.x + own.width * f, own.y + own.height * 0.5F});
        if (hits(point)) {
            at = point;
            return true;
        }
    }
    // The centre is cast again only to name the covering element in the log.
    engine::GameObject* hit = events_.raycast(at);
    log::warning("UiDriver :: " + std::string(path) + " is covered by " +
                 (hit != nullptr ? hit->name() : std::string("nothing that takes hits")));
    return false;
}

bool UiDriver::click(std::string_view path) {
    Vec2 at;
    if (!reachable(path, at)) {
        return false;
    }
    events_.pointerMove(at);
    events_.pointerDown(at);
    events_.pointerUp(at);
    return true;
}

// Sends the click without checking what lies at the point.
void UiDriver::clickAt(Vec2 screen) {
    events_.pointerMove(screen);
    events_.pointerDown(screen);
    events_.pointerUp(screen);
}

bool UiDriver::choose(std::string_view dropdownPath, int option) {
    engine::GameObject* target = find(dropdownPath);
    Dropdown* dropdown = target != nullptr ? target->getComponent<Dropdown>() : nullptr;
    if (dropdown == nullptr) {
        log::warning("UiDriver :: no drop-down at " + std::string(dropdownPath));
        return false;
    }
    // An open list is not clicked again, and the list is fetched only after this step, once the
    // click has had its effect.
    if (!dropdown->isShown() && !click(dropdownPath)) {
        return false;
    }
    engine::GameObject* list = dropdown->list();
    engine::GameObject* row =
        list != nullptr ? list->findChild("Option" + std::to_string(option)) : nullptr;
    const std::string what = std::string(dropdownPath) + " option " + std::to_string(option);
    Vec2 at;
    // A missing row is null here, which reachable logs and refuses.
    if (!reachable(row, what, at)) {
        return false;
    }
    clickAt(at);
    return true;
}

// Leaves the pointer down; a later release has to lift it.
bool UiDriver::press(std::string_view path) {
    Vec2 at;
    if (!reachable(path, at)) {
        return false;
    }
    events_.pointerMove(at);
    events_.pointerDown(at);
    return true;
}

// Reachability is tested afresh, so if the element has since been covered or hidden, no event is
// sent and the pointer stays down.
bool UiDriver::release(std::string_view path) {
    Vec2 at;
    if (!reachable(path, at)) {
        return false;
    }
    events_.pointerMove(at);
    events_.pointerUp(at);
    return true;
}

bool UiDriver::hover(std::string_view path) {
    Vec2 at;
    if (!reachable(path, at)) {
        return false;
    }
    events_.pointerMove(at);
    return true;
}

bool UiDriver::drag(std::string_view path, Vec2 delta, int steps) {
    Vec2 at;
    if (!reachable(path, at)) {
        return false;
    }
    events_.pointerMove(at);
    events_.pointerDown(at);
    const int n = steps < 1 ? 1 : steps;
    for (int i = 1; i <= n; ++i) {
        // Each point is measured from the start, so rounding does not add up: a delta of 100 in 4
        // steps goes to 25, 50, 75 and 100. Only the starting point has to be reachable.
        events_.pointerMove(at + delta * (static_cast<float>(i) / static_cast<float>(n)));
    }
    events_.pointerUp(at + delta);
    return true;
}

bool UiDriver::type(std::string_view path, std::string_view text) {
    // typeText takes no target, so the element is clicked first.
    if (!click(path)) {
        return false;
    }
    events_.typeText(text);
    return true;
}

// Works on covered elements too, since nothing is raycast. An empty result can mean no element, no
// Text in it, or a Text showing nothing.
std::string UiDriver::textOf(std::string_view path) const {
    engine::GameObject* target = find(path);
    if (target == nullptr) {
        return {};
    }
    const Text* t = target->getComponentInChildren<Text>(true);
    return t != nullptr ? t->visibleText() : std::string();
}

}  // namespace quorva::ui
