#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/ioc/Event.h"
#include "platform/ioc/EventKey.h"

namespace quorva::ioc {

class CrossContextBridge;

// Runs before the listeners of every event a dispatcher delivers (the
// context's command binder).
class CommandHandler {
  public:
    virtual ~CommandHandler() = default;
    virtual void handle(const Event& event) = 0;
};

using ListenerId = std::uint64_t;

// A synchronous event dispatcher. Delivering an event runs the commands bound
// to its key first, then the listeners of that key in the order they were
// added. Listeners added during a delivery do not run in it; listeners removed
// during a delivery are skipped. A dispatch of a name bound on the bridge the
// dispatcher is attached to is delivered by every attached dispatcher instead.
class EventDispatcher {
  public:
    using Listener = std::function<void(const Event&)>;
    using PlainListener = std::function<void()>;

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher();

    ListenerId addListener(EventKeyView key, Listener listener);
    ListenerId addListener(EventKeyView key, PlainListener listener);
    // Removing an unknown or removed id does nothing.
    void removeListener(ListenerId id);
    bool hasListener(EventKeyView key) const;

    void dispatch(EventKeyView key) { dispatch(key, std::any{}); }
    // Text given as a C string travels as std::string.
    void dispatch(EventKeyView key, std::any data);

    // Delivers here only, ignoring the bridge.
    void deliver(const Event& event);

    void setCommandHandler(CommandHandler* handler) { commands_ = handler; }
    CrossContextBridge* bridge() const { return bridge_; }

  private:
    friend class CrossContextBridge;

    struct Slot {
        ListenerId id;
        Listener listener;
        bool active = true;
    };
    using SlotList = std::vector<std::shared_ptr<Slot>>;

    SlotList& writableList(EventKeyView key);

    std::map<EventKey, std::shared_ptr<SlotList>, EventKeyLess> listeners_;
    std::map<ListenerId, EventKey> keysById_;
    ListenerId nextId_ = 1;
    CommandHandler* commands_ = nullptr;
    CrossContextBridge* bridge_ = nullptr;
};

}  // namespace quorva::ioc
