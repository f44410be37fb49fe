/*
 * Keeps one list of listener slots per key and runs them synchronously when an event is
 * dispatched. An event goes either to the bridge, if its key is bound there, or straight to
 * deliver(), which runs the command handler and then walks the key's list. Listeners may add or
 * remove listeners while that walk is in progress, so lists are copied on write and slots are
 * shared between the copies.
 */
#include "platform/ioc/EventDispatcher.h"

#include <exception>
#include <string>

#include "platform/ioc/CrossContextBridge.h"
#include "platform/log/Log.h"

namespace quorva::ioc {

EventDispatcher::~EventDispatcher() {
    if (bridge_ != nullptr) {
        bridge_->detach(*this);
    }
}

EventDispatcher::SlotList& EventDispatcher::writableList(EventKeyView key) {
    auto it = listeners_.find(key);
    if (it == listeners_.end()) {
        // The count exceeds one only while a delivery's snapshot shares the list. Changing it in
        // place then would invalidate the iterators of that loop.
        it = listeners_.emplace(EventKey(key), std::make_shared<SlotList>()).first;
    } else if (it->second.use_count() > 1) {
        // A delivery holds the current list: leave it untouched.
        it->second = std::make_shared<SlotList>(*it->second);
    }
    return *it->second;
}

ListenerId EventDispatcher::addListener(EventKeyView key, Listener listener) {
    const ListenerId id = nextId_++;
    writableList(key).push_back(std::make_shared<Slot>(Slot{id, std::move(listener)}));
    keysById_.emplace(id, EventKey(key));
    return id;
}

ListenerId EventDispatcher::addListener(EventKeyView key, PlainListener listener) {
    return addListener(key,
                       Listener([listener = std::move(listener)](const Event&) { listener(); }));
}

void EventDispatcher::removeListener(ListenerId id) {
    const auto found = keysById_.find(id);
    if (found == keysById_.end()) {
        return;
    }
    auto& list = writableList(found->second);
    for (auto it = list.begin(); it != list.end(); ++it) {
        // Copied lists share their slots, so clearing the flag also reaches a delivery still
        // walking an older list, which erasing from this one would not.
        if ((*it)->id == id) {
            (*it)->active = false;
            list.erase(it);
            break;
        }
    }
    // Dropping the empty list keeps hasListener() truthful, since it tests only whether the key is
    // present.
    if (list.empty()) {
        listeners_.erase(found->second);
    }
    keysById_.erase(found);
}

void EventDispatcher::skipped(EventKeyView key) {
    log::warning("EventDispatcher listener of " + key.toString() +
                 " skipped: the data is not of its key's type");
}

bool EventDispatcher::hasListener(EventKeyView key) const {
    return listeners_.contains(key);
}

void EventDispatcher::dispatch(EventKeyView key, std::any data) {
    if (const auto* text = std::any_cast<const char*>(&data)) {
        data = std::string(*text);
    }
    const Event event(key, data);
    if (bridge_ != nullptr && bridge_->isBound(key)) {
        bridge_->relay(event);
    } else {
        deliver(event);
    }
}

void EventDispatcher::deliver(const Event& event) {
    if (commands_ != nullptr) {
        commands_->handle(event);
    }
    const auto it = listeners_.find(event.key());
    if (it == listeners_.end()) {
        return;
    }
    // Holding the list keeps it alive even if a listener removes the key's last slot and its map
    // entry.
    const std::shared_ptr<SlotList> snapshot = it->second;
    for (const auto& slot : *snapshot) {
        if (!slot->active) {
            continue;
        }
        try {
            slot->listener(event);
        } catch (const std::exception& e) {
            log::error("EventDispatcher listener of " + event.key().toString() +
                       " failed: " + e.what());
        }
    }
}

}  // namespace quorva::ioc
