/*
 * Shows row objects only for the viewport while the scrolling content is as long as if every row
 * existed. A refresh lays out the known heights; the window then releases rows that left view into
 * a pool and asks the provider for those that entered, which it takes through newItem. Measured
 * heights flow back into sizes_, and the layout repeats until they settle. Nothing shows before a
 * scroll area and a provider are set.
 */
#include "platform/ui/ListView.h"

#include <algorithm>

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollArea.h"

namespace quorva::ui {
namespace {

// Puts a row at the top of the content at `start`, as wide as the content.
void placeRow(engine::GameObject& row, double start) {
    RectTransform& r = RectTransform::of(row);
    Anchoring a = r.anchoring();
    // Read before the anchors change. With both vertical anchors at 1, sizeDelta.y is the full
    // height, so the row keeps it, while the zero x delta ties the width to the content.
    const float height = r.height();
    a.anchorMin = {0, 1};
    a.anchorMax = {1, 1};
    a.pivot = {0.5F, 1};
    a.sizeDelta = {0, height};
    a.anchoredPosition = {0, static_cast<float>(-start)};
    r.setAnchoring(a);
}

}  // namespace

// Provider, heights, shown rows and pool are not copied: a copy shows nothing until its own init.
ListView::ListView(const ListView& other)
    : engine::Component(other),
      spacing(other.spacing),
      paddingTop(other.paddingTop),
      paddingBottom(other.paddingBottom),
      defaultItemHeight(other.defaultItemHeight),
      templates_(other.templates_),
      area_(other.area_) {}

void ListView::remapReferences(const engine::CloneMap& map) {
    for (auto& [name, t] : templates_) {
        t = map.map(t);
    }
    area_ = map.map(area_);
}

void ListView::setRowTemplate(std::string name, engine::GameObject* row) {
    templates_[std::move(name)] = row;
}

ScrollArea* ListView::scrollArea() const {
    if (ScrollArea* a = area_.get()) {
        return a;
    }
    return gameObject().getComponent<ScrollArea>();
}

double ListView::viewportHeight() const {
    const ScrollArea* a = scrollArea();
    return a != nullptr ? a->viewportLength() : 0;
}

double ListView::scrollOffset() const {
    const ScrollArea* a = scrollArea();
    return a != nullptr ? a->position() : 0;
}

void ListView::init(int count, Provider provider) {
    // Stored first, since setItemCount ends in a refresh, which does nothing without a provider.
    provider_ = std::move(provider);
    setItemCount(count, true);
}

ListItem* ListView::newItem(std::string_view templateName) {
    auto& free = pool_[std::string(templateName)];
    // Pooled references can outlive their rows, so dead ones are dropped until a live one turns
    // up. A reused row keeps initDone, sparing the view its one-time set-up.
    while (!free.empty()) {
        engine::Ref<ListItem> item = free.back();
        free.pop_back();
        if (item) {
            item->gameObject().setActive(true);
            return item.get();
        }
    }
    const auto t = templates_.find(templateName);
    ScrollArea* area = scrollArea();
    engine::Scene* s = scene();
    if (t == templates_.end() || !t->second || area == nullptr || area->content() == nullptr ||
        s == nullptr) {
        log::error("ListView::newItem no row template " + std::string(templateName));
        return nullptr;
    }
    engine::GameObject& row = s->instantiate(*t->second, &area->content()->gameObject());
    row.setActive(true);
    auto& item = row.getOrAddComponent<ListItem>();
    item.template_ = std::string(templateName);
    // The template may carry a ListItem whose mark was copied along, so a new row starts unmarked.
    item.initDone = false;
    return &item;
}

// Hides the row and files it under its template's name, where newItem looks first; a destroyed row
// is just forgotten.
void ListView::release(const engine::Ref<ListItem>& item) {
    if (ListItem* i = item.get()) {
        i->gameObject().setActive(false);
        i->index_ = -1;
        pool_[i->template_].push_back(item);
    }
}

void ListView::setItemCount(int count, bool resetPosition) {
    const auto n = static_cast<std::size_t>(std::max(0, count));
    // Remaining rows keep their known heights, added ones start at the default.
    sizes_.resize(n, defaultItemHeight);
    measured_.resize(n, false);
    // The window would keep rows whose index stays visible, so all are released to make the
    // provider run again for them.
    window_.clear([this](const engine::Ref<ListItem>& item, const StripCell&) { release(item); });
    if (ScrollArea* a = scrollArea()) {
        strip_.reset(sizes_, spacing, paddingTop, paddingBottom);
        a->setContentLength(strip_.contentSize());
        a->setPosition(resetPosition ? 0 : a->position());
    }
    refresh();
}

void ListView::refreshShownItems() {
    window_.clear([this](const engine::Ref<ListItem>& item, const StripCell&) { release(item); });
    refresh();
}

void ListView::moveToItem(int index, float offset) {
    if (ScrollArea* a = scrollArea()) {
        strip_.reset(sizes_, spacing, paddingTop, paddingBottom);
        a->setContentLength(strip_.contentSize());
        // A row starting at 300 with offset 20 gives position 280.
        a->setPosition(strip_.startOf(index) - offset);
        refresh();
    }
}

// The first refresh measures the rows at the end, which can lengthen the content: ten rows counted
// at 100 make 1000, but 1120 once three turn out 140 high.
void ListView::scrollToEnd() {
    if (ScrollArea* a = scrollArea()) {
        a->setPosition(a->maxPosition());
        refresh();
        a->setPosition(a->maxPosition());  // heights may have changed on the way
        refresh();
    }
}

ListItem* ListView::shownAt(int position) const {
    const auto& active = window_.active();
    if (position < 0 || position >= static_cast<int>(active.size())) {
        return nullptr;
    }
    return active[static_cast<std::size_t>(position)].cell.get();
}

ListItem* ListView::shownByIndex(int index) const {
    const auto* a = window_.findData(index);
    return a != nullptr ? a->cell.get() : nullptr;
}

void ListView::refresh() {
    ScrollArea* area = scrollArea();
    if (area == nullptr || !provider_) {
        return;
    }
    const engine::Ref<ListView> self(this);
    // Measured heights shift the rows below and change which ones fit, so layout and window update
    // repeat until a round changes nothing, at most eight times.
    for (int round = 0; round < 8; ++round) {
        strip_.reset(sizes_, spacing, paddingTop, paddingBottom);
        area->setContentLength(strip_.contentSize());
        area->update();
        bool changed = false;
        // The first callback runs just for rows entering the window; one that stays is neither
        // requested nor measured again until the window is cleared.
        window_.update(
            strip_.visible(area->position(), area->viewportLength()),
            [&](const StripCell& place) -> std::optional<engine::Ref<ListItem>> {
                const auto i = static_cast<std::size_t>(place.dataIndex);
                ListItem* item = provider_(*this, place.dataIndex);
                if (item == nullptr) {
                    // A missing row has height 0. If it already had, nothing changed and no
                    // further round is needed.
                    changed = changed || sizes_[i] != 0;
                    sizes_[i] = 0;
                    measured_[i] = true;
                    return std::nullopt;
                }
                item->index_ = place.dataIndex;
                rebuildLayout(item->gameObject());
                placeRow(item->gameObject(), place.start);
                const double h = RectTransform::of(item->gameObject()).height();
                // A row counted at 100 but measured at 140 asks for another round, where the rows
                // below start 40 lower.
                if (h != sizes_[i]) {
                    sizes_[i] = h;
                    changed = true;
                }
                measured_[i] = true;
                return engine::Ref<ListItem>(item);
            },
            [this](const engine::Ref<ListItem>& item, const StripCell&) { release(item); });
        if (!self) {
            return;  // a provider destroyed the list
        }
        if (!changed) {
            break;
        }
    }
    placeRows();
}

void ListView::placeRows() {
    // Shown rows lead the children in their order from the top; spare copies follow.
    std::size_t position = 0;
    for (const auto& a : window_.active()) {
        if (ListItem* item = a.cell.get()) {
            // The start is looked up again because a row that stayed may have moved when one above
            // it changed height.
            placeRow(item->gameObject(), strip_.startOf(a.place.dataIndex));
            if (item->gameObject().siblingIndex() != position) {
                item->gameObject().setSiblingIndex(position);
            }
            ++position;
        }
    }
}

}  // namespace quorva::ui
