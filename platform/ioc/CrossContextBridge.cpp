/*
 * Shares events among the attached dispatchers and keeps the set of names bound for sharing.
 * Members are held weakly, and each dispatcher's bridge_ points back here, which is how attach(),
 * detach() and relay() tell whether it belongs. The member list is copied on write, so attaching
 * or detaching during a relay leaves the list being walked intact.
 */
#include "platform/ioc/CrossContextBridge.h"

#include <algorithm>

#include "platform/ioc/EventDispatcher.h"

namespace quorva::ioc {

// Dispatchers may outlive the bridge, so their back pointers are cleared.
CrossContextBridge::~CrossContextBridge() {
    for (const auto& member : *members_) {
        if (auto dispatcher = member.lock()) {
            dispatcher->bridge_ = nullptr;
        }
    }
}

void CrossContextBridge::bind(EventKeyView name) {
    if (!names_.contains(name)) {
        names_.emplace(name);
    }
}

void CrossContextBridge::unbind(EventKeyView name) {
    const auto it = names_.find(name);
    if (it != names_.end()) {
        names_.erase(it);
    }
}

bool CrossContextBridge::isBound(EventKeyView name) const {
    return names_.contains(name);
}

CrossContextBridge::Members& CrossContextBridge::writableMembers() {
    // A running relay holds a second reference, so the count is 2 and the change goes to a fresh
    // copy; otherwise the list is edited in place.
    if (members_.use_count() > 1) {
        members_ = std::make_shared<Members>(*members_);
    }
    return *members_;
}

void CrossContextBridge::attach(const std::shared_ptr<EventDispatcher>& dispatcher) {
    if (!dispatcher || dispatcher->bridge_ == this) {
        return;
    }
    // A dispatcher belongs to one bridge at a time, so it leaves the old one first.
    if (dispatcher->bridge_ != nullptr) {
        dispatcher->bridge_->detach(*dispatcher);
    }
    writableMembers().push_back(dispatcher);
    dispatcher->bridge_ = this;
}

void CrossContextBridge::detach(EventDispatcher& dispatcher) {
    if (dispatcher.bridge_ != this) {
        return;
    }
    dispatcher.bridge_ = nullptr;
    auto& members = writableMembers();
    std::erase_if(members, [&](const std::weak_ptr<EventDispatcher>& member) {
        const auto locked = member.lock();
        // Entries of destroyed dispatchers are swept out along the way.
        return !locked || locked.get() == &dispatcher;
    });
}

void CrossContextBridge::relay(const Event& event) {
    const std::shared_ptr<Members> snapshot = members_;
    for (const auto& member : *snapshot) {
        const auto dispatcher = member.lock();
        // The snapshot may still list a dispatcher detached by an earlier delivery; its bridge_ no
        // longer matches, so it is skipped.
        if (dispatcher && dispatcher->bridge_ == this) {
            dispatcher->deliver(event);
        }
    }
}

}  // namespace quorva::ioc
