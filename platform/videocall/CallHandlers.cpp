/*
 * Keeps call handlers under increasing ids and passes queued events to them in order, allowing for
 * handlers that change the list or stop delivery.
 */
#include "platform/videocall/CallHandlers.h"

#include <algorithm>

namespace quorva::videocall {

CallHandlerId CallHandlers::add(CallEventHandler handler) {
    const CallHandlerId id = next_++;
    handlers_.emplace_back(id, std::move(handler));
    return id;
}

void CallHandlers::remove(CallHandlerId id) {
    std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
}

bool CallHandlers::present(CallHandlerId id) const {
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [id](const auto& entry) { return entry.first == id; });
}

void CallHandlers::deliver(ICall& sender, std::deque<CallEvent>& queue, const bool& stopped) {
    std::deque<CallEvent> due;
    // Events queued by a handler land in the emptied queue and wait for the next deliver().
    due.swap(queue);
    for (const CallEvent& event : due) {
        // The loop runs over a copy because a handler may add or remove entries; present() then
        // checks the live list.
        const auto handlers = handlers_;
        for (const auto& [id, handler] : handlers) {
            if (present(id) && handler) {
                handler(sender, event);
            }
            if (stopped) {
                return;
            }
        }
    }
}

}  // namespace quorva::videocall
