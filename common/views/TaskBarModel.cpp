/*
 * Keeps the entries in the order they were added and tells listeners about single changes. ADD and
 * REMOVE alter the list first and announce afterwards, so a listener already sees the new state.
 * Lookups go through find, a linear scan by Id, and announce does nothing while no dispatcher is
 * set.
 */
#include "common/views/TaskBarModel.h"

#include <algorithm>

namespace quorva::common {

std::vector<TaskBarItem>::iterator TaskBarModel::find(const std::string& id) {
    return std::find_if(items_.begin(), items_.end(),
                        [&](const TaskBarItem& item) { return item.Id == id; });
}

void TaskBarModel::announce(const ioc::Key<TaskBarItem>& event, const TaskBarItem& item) {
    if (dispatcher) {
        dispatcher->dispatch(event, item);
    }
}

void TaskBarModel::ADD(const TaskBarItem& item) {
    if (find(item.Id) != items_.end()) {
        return;
    }
    items_.push_back(item);
    announce(EVENT_ADD, items_.back());
}

void TaskBarModel::REMOVE(const std::string& key) {
    const auto it = find(key);
    if (it == items_.end()) {
        return;
    }
    // Copied before the erase, which invalidates the iterator and destroys the entry, so the event
    // can still carry what was removed.
    const TaskBarItem removed = *it;
    items_.erase(it);
    announce(EVENT_REMOVE, removed);
}

void TaskBarModel::UPDATE(const TaskBarItem& item) {
    const auto it = find(item.Id);
    if (it != items_.end()) {
        announce(EVENT_UPDATE, *it);
    }
}

}  // namespace quorva::common
