/*
 * Lays the data source's items out as a vertical strip and gives cell objects to the places in
 * view. reload() measures the items into strip_, sets the area's length and position, and must
 * have run before refresh() does anything. refresh() then runs on each late update and after
 * immediate jumps: it updates the area, lets window_ match cells to the visible places, and
 * positions them. Cells that leave pass through hide() into pool_, from which getCell() takes them
 * again.
 */
#include "platform/ui/Scroller.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollArea.h"

namespace quorva::ui {

// A copy takes the settings and the area but not the data source, strip, window, pool or
// listeners. It therefore shows nothing until it gets a source and reload() runs.
Scroller::Scroller(const Scroller& other)
    : engine::Component(other),
      spacing(other.spacing),
      paddingTop(other.paddingTop),
      paddingBottom(other.paddingBottom),
      area_(other.area_),
      loop_(other.loop_),
      snapping_(other.snapping_) {}

void Scroller::remapReferences(const engine::CloneMap& map) {
    area_ = map.map(area_);
}

// Applies the copied flags to this scroller's own strip and area, which the copy constructor
// leaves untouched.
void Scroller::onCreate() {
    setLoop(loop_);
    setSnapping(snapping_);
}

ScrollArea* Scroller::scrollArea() const {
    if (ScrollArea* a = area_.get()) {
        return a;
    }
    return gameObject().getComponent<ScrollArea>();
}

void Scroller::setLoop(bool loop) {
    loop_ = loop;
    strip_.setLooping(loop);
    if (ScrollArea* a = scrollArea()) {
        a->setBounded(!loop);
    }
}

void Scroller::setSnapping(bool on) {
    snapping_ = on;
    ScrollArea* a = scrollArea();
    if (a == nullptr) {
        return;
    }
    if (!on) {
        a->motion().clearSnap();
        return;
    }
    // The area's motion holds this function and may outlive the scroller, so it captures a
    // reference that can be tested instead of a bare pointer. Returning the position unchanged
    // means no snap.
    const engine::Ref<Scroller> self(this);
    a->motion().setSnap([self](double position) {
        const Scroller* s = self.get();
        if (s == nullptr || s->strip_.count() == 0) {
            return position;
        }
        const auto cells = s->strip_.visible(position, 1);
        if (cells.empty()) {
            return position;
        }
        const StripCell& c = cells.front();
        // The nearer cell start wins. With start 100, size 40 and spacing 10, position 115 settles
        // at 100, while 125 is past the middle and goes on to 150.
        return position - c.start < c.size / 2 ? c.start : c.start + c.size + s->spacing;
    });
}

// Pooled cells are tried first, and references whose cell has been destroyed are discarded on the
// way. A reused cell is only reactivated here, so the data source must fill in its contents again.
// The result is null when there is no area, content or scene.
ScrollerCell* Scroller::getCell(const engine::GameObject& cellTemplate) {
    auto& free = pool_[cellTemplate.name()];
    while (!free.empty()) {
        engine::Ref<ScrollerCell> cell = free.back();
        free.pop_back();
        if (cell) {
            cell->gameObject().setActive(true);
            return cell.get();
        }
    }
    ScrollArea* area = scrollArea();
    engine::Scene* s = scene();
    if (area == nullptr || area->content() == nullptr || s == nullptr) {
        log::error("Scroller::getCell no content to put cells in");
        return nullptr;
    }
    engine::GameObject& copy = s->instantiate(cellTemplate, &area->content()->gameObject());
    copy.setActive(true);
    auto& cell = copy.getOrAddComponent<ScrollerCell>();
    cell.identifier_ = cellTemplate.name();
    return &cell;
}

void Scroller::hide(const engine::Ref<ScrollerCell>& cell) {
    ScrollerCell* c = cell.get();
    if (c == nullptr) {
        return;
    }
    c->shown_ = false;
    cellVisibilityChanged(*c, false);
    // The listener may have destroyed the cell, so the reference is tested again before the cell
    // is deactivated and pooled.
    if (cell) {
        cell->gameObject().setActive(false);
        pool_[cell->identifier_].push_back(cell);
    }
}

void Scroller::reload(float positionFactor) {
    // Hiding the old cells first puts them in the pool, where the refresh below can reuse them.
    // This happens even when there is no source to load from.
    window_.clear([this](const engine::Ref<ScrollerCell>& c, const StripCell&) { hide(c); });
    ScrollerDataSource* source = source_.get();
    ScrollArea* area = scrollArea();
    if (source == nullptr || area == nullptr) {
        return;
    }
    std::vector<double> sizes;
    const int n = source->cellCount(*this);
    sizes.reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i) {
        sizes.push_back(source->cellSize(*this, i));
    }
    strip_.reset(std::move(sizes), spacing, paddingTop, paddingBottom);
    strip_.setLooping(loop_);
    area->setBounded(!loop_);
    area->setContentLength(loop_ ? strip_.loopLength() : strip_.contentSize());
    // A loop has no last position, so the factor covers one whole round: a loop length of 1000 and
    // factor 0.5 give 500. A bounded list with a maxPosition of 600 would give 300.
    const double span = loop_ ? strip_.loopLength() : area->maxPosition();
    area->setPosition(span * positionFactor);
    loaded_ = true;
    refresh();
}

void Scroller::refresh() {
    ScrollerDataSource* source = source_.get();
    ScrollArea* area = scrollArea();
    if (!loaded_ || source == nullptr || area == nullptr) {
        return;
    }
    // The area is brought up to date before its position is read, so that the cells are chosen for
    // this frame's position.
    area->update();
    const engine::Ref<Scroller> self(this);
    std::vector<engine::Ref<ScrollerCell>> shownNow;
    window_.update(
        strip_.visible(area->position(), area->viewportLength()),
        [&](const StripCell& place) -> std::optional<engine::Ref<ScrollerCell>> {
            ScrollerCell* cell = source->cellView(*this, place.dataIndex, place.cellIndex);
            if (cell == nullptr) {
                return std::nullopt;
            }
            cell->data_ = place.dataIndex;
            cell->cell_ = place.cellIndex;
            shownNow.emplace_back(cell);
            return engine::Ref<ScrollerCell>(cell);
        },
        [this](const engine::Ref<ScrollerCell>& c, const StripCell&) { hide(c); });
    // The data source and the visibility listeners run inside the update and may destroy this
    // scroller; no member may be touched after that.
    if (!self) {
        return;
    }
    // All held cells are placed again, not just new ones, since sizes and starts come from the
    // strip. Anchored to the content's top edge and stretched to its width, a cell starting at 120
    // gets a y of -120.
    for (const auto& a : window_.active()) {
        ScrollerCell* c = a.cell.get();
        if (c == nullptr) {
            continue;
        }
        RectTransform& r = RectTransform::of(c->gameObject());
        Anchoring anch = r.anchoring();
        anch.anchorMin = {0, 1};
        anch.anchorMax = {1, 1};
        anch.pivot = {0.5F, 1};
        anch.sizeDelta = {0, static_cast<float>(a.place.size)};
        anch.anchoredPosition = {0, static_cast<float>(-a.place.start)};
        r.setAnchoring(anch);
    }
    // New cells are announced only after placement, so listeners see them at their final position
    // and size. Each reference is tested because an earlier listener may have destroyed the cell.
    for (const auto& c : shownNow) {
        if (ScrollerCell* cell = c.get()) {
            cell->shown_ = true;
            cellVisibilityChanged(*cell, true);
        }
    }
}

void Scroller::jumpToDataIndex(int dataIndex, float viewportOffset, float cellOffset,
                               bool useSpacing, Easing easing, float seconds, bool shortest,
                               std::function<void()> done) {
    ScrollArea* area = scrollArea();
    // With nothing to scroll to, the callback still runs, so a caller waiting on it can continue.
    if (area == nullptr || strip_.count() == 0) {
        if (done) {
            done();
        }
        return;
    }
    const double size = strip_.sizeOf(dataIndex);
    const double extent = useSpacing ? size + spacing : size;
    // Express the spacing-inclusive offset as an offset of the bare cell.
    const double shift = useSpacing ? cellOffset * extent - spacing / 2.0 : cellOffset * size;
    const double plain = strip_.positionFor(dataIndex, area->viewportLength(), viewportOffset, 0,
                                            area->position(), shortest && loop_);
    double target = plain + shift;
    if (!loop_) {
        target = std::clamp(target, 0.0, area->maxPosition());
    }
    if (seconds <= 0) {
        area->setPosition(target);
        refresh();
        if (done) {
            done();
        }
        return;
    }
    // Must come before glideTo(), which clamps its target while the motion is bounded and would
    // pull a looping target back into range.
    area->motion().setBounded(!loop_);
    area->motion().glideTo(target, seconds, easing, std::move(done));
}

void Scroller::setVelocity(float unitsPerSecond) {
    if (ScrollArea* a = scrollArea()) {
        a->motion().setVelocity(unitsPerSecond);
    }
}

double Scroller::scrollPosition() const {
    const ScrollArea* a = scrollArea();
    return a != nullptr ? a->position() : 0;
}

void Scroller::setScrollPosition(double position) {
    if (ScrollArea* a = scrollArea()) {
        a->setPosition(position);
        refresh();
    }
}

}  // namespace quorva::ui
