/*
 * Holds the view variants as shared pointers and finds them by scanning the list, where the first
 * match wins. The active variant is not stored separately: its IsActive flag marks it, and
 * Prefabs, PrefabItem and Show all start from that flag. ADD, REMOVE, CLEAR and SetActiveViewItem
 * write to the log and send no event.
 */
#include "common/views/ViewModel.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace quorva::common {
namespace {

// An absent value is logged as an empty string.
std::string text(const json::Text& t) {
    return t.value_or("");
}
const char* flag(bool b) {
    return b ? "True" : "False";
}

std::string idAndName(const protocol::ViewItem& v) {
    return "id:" + text(v.Id) + " name: " + text(v.Name);
}

}  // namespace

ViewModel::ViewModel() {
    log::info("ViewModel:: Contructor");
}

ViewItemPtr ViewModel::ViewItem(const std::string& key) const {
    for (const auto& v : views_) {
        if (v->Id == key) {
            return v;
        }
    }
    return nullptr;
}

// ADD and the Views setter leave the flags as they come, so more than one variant can be flagged
// until SetActiveViewItem runs; the first in list order is then returned.
ViewItemPtr ViewModel::ActiveViewItem() const {
    for (const auto& v : views_) {
        if (v->IsActive) {
            return v;
        }
    }
    return nullptr;
}

std::vector<protocol::PrefabItem>* ViewModel::Prefabs() const {
    auto active = ActiveViewItem();
    if (!active || !active->Prefabs) {
        return nullptr;
    }
    // The local shared pointer ends here, but views_ still holds the variant, so the address stays
    // good until the variant leaves the model or its Prefabs are reset.
    return &*active->Prefabs;
}

protocol::PrefabItem* ViewModel::PrefabItem(const std::string& name) const {
    auto* prefabs = Prefabs();
    if (!prefabs) {
        return nullptr;
    }
    // Iterates by reference so that the returned pointer leads to the stored template and not to a
    // copy.
    for (auto& p : *prefabs) {
        if (p.Name == name) {
            return &p;
        }
    }
    return nullptr;
}

void ViewModel::SetActiveViewItem(const std::string& id) {
    for (const auto& v : views_) {
        log::info("SetActiveViewItem:: Loop:: " + idAndName(*v));
        // Cleared before the comparison, so an id that no variant has leaves none active.
        v->IsActive = false;
        if (v->Id == id) {
            log::info("SetActiveViewItem:: " + idAndName(*v));
            v->IsActive = true;
        }
    }
}

void ViewModel::ADD(ViewItemPtr viewItem) {
    if (!viewItem) {
        return;
    }
    log::info("ViewModel:: ADD " + idAndName(*viewItem));
    // The log line above is written even when the Id is already present and the new variant is
    // dropped.
    const bool present = std::any_of(views_.begin(), views_.end(),
                                     [&](const ViewItemPtr& v) { return v->Id == viewItem->Id; });
    if (!present) {
        views_.push_back(std::move(viewItem));
    }
}

void ViewModel::REMOVE(const protocol::ViewItem& viewItem) {
    log::info("ViewModel:: remove " + idAndName(viewItem));
    // Copied because viewItem may be an object that views_ itself owns; erasing that one could
    // destroy the Id while later elements are still compared with it.
    const json::Text id = viewItem.Id;
    std::erase_if(views_, [&](const ViewItemPtr& v) { return v->Id == id; });
}

void ViewModel::CLEAR() {
    log::info("ViewModel:: clear ");
    for (const auto& v : views_) {
        log::info("   ViewModel:: clear " + idAndName(*v));
    }
    views_.clear();
}

void ViewModel::Show() const {
    // Makes the same checks as Prefabs, but needs the variant itself for its Id, name and flag in
    // each log line.
    auto active = ActiveViewItem();
    if (!active || !active->Prefabs) {
        return;
    }
    for (const auto& p : *active->Prefabs) {
        log::info("ViewModel::Show prefab:: view.Id " + text(active->Id) +
                  " name: " + text(active->Name) + " " + flag(active->IsActive) + " " +
                  text(p.Name) + " IsAutoLoad::" + flag(p.IsAutoLoad));
    }
}

}  // namespace quorva::common
