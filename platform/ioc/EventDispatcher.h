#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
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
    // A listener of a typed key takes its data, or nothing. A delivery whose
    // data is not a T (a bare dispatch of the same name) skips it with a warning.
    template <class T, class F>
    requires(!std::is_void_v<T> && std::invocable<F&, const T&>) ListenerId
        addListener(const Key<T>& key, F listener) {
        return addListener(key.key(),
                           Listener([listener = std::move(listener)](const Event& event) mutable {
                               if (const T* data = event.dataAs<T>()) {
                                   listener(*data);
                               } else {
                                   skipped(event.key());
                               }
                           }));
    }
    template <class T>
    ListenerId addListener(const Key<T>& key, PlainListener listener) {
        return addListener(key.key(), std::move(listener));
    }
    template <class T>
    ListenerId addListener(const Key<T>& key, Listener listener) = delete;
    // Removing an unknown or removed id does nothing.
    void removeListener(ListenerId id);
    bool hasListener(EventKeyView key) const;

    void dispatch(EventKeyView key) { dispatch(key, std::any{}); }
    // Text given as a C string travels as std::string.
    void dispatch(EventKeyView key, std::any data);
    // A typed key travels with data of its type only.
    void dispatch(const Key<void>& key) { dispatch(key.key(), std::any{}); }
    template <class T, class U>
    requires std::convertible_to<U, T>
    void dispatch(const Key<T>& key, U&& data) {
        dispatch(key.key(), std::any(T(std::forward<U>(data))));
    }
    // A key whose data is optional may go without it (as an empty optional).
    template <class T>
    requires requires {
        typename T::value_type;
    } && std::same_as<T, std::optional<typename T::value_type>>
    void dispatch(const Key<T>& key) { dispatch(key.key(), std::any(T{})); }
    template <class T>
    void dispatch(const Key<T>& key) = delete;
    template <class T, class U>
    requires(!std::convertible_to<U, T>) void dispatch(const Key<T>& key, U&& data) = delete;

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
    static void skipped(EventKeyView key);

    std::map<EventKey, std::shared_ptr<SlotList>, EventKeyLess> listeners_;
    std::map<ListenerId, EventKey> keysById_;
    ListenerId nextId_ = 1;
    CommandHandler* commands_ = nullptr;
    CrossContextBridge* bridge_ = nullptr;
};

}  // namespace quorva::ioc
