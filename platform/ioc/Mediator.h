#pragma once

#include <utility>
#include <vector>

#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/View.h"

namespace quorva::ioc {

class Context;

// The context side of a view: registered when its view starts, removed when
// the view is destroyed. Listeners added through listen() are removed after
// onRemove().
class Mediator {
  public:
    virtual ~Mediator() = default;
    virtual void onRegister() {}
    virtual void onRemove() {}

  protected:
    Context& context() const { return *context_; }
    // The context's dispatcher.
    EventDispatcher& dispatcher() const;
    ListenerId listen(EventDispatcher& on, EventKeyView key, EventDispatcher::Listener listener) {
        const ListenerId id = on.addListener(key, std::move(listener));
        listened_.emplace_back(&on, id);
        return id;
    }
    ListenerId listen(EventDispatcher& on, EventKeyView key,
                      EventDispatcher::PlainListener listener) {
        const ListenerId id = on.addListener(key, std::move(listener));
        listened_.emplace_back(&on, id);
        return id;
    }
    // A typed key's listener takes its data (or nothing); see EventDispatcher.
    template <class T, class F>
    ListenerId listen(EventDispatcher& on, const Key<T>& key, F listener) requires requires {
        on.addListener(key, std::move(listener));
    }
    {
        const ListenerId id = on.addListener(key, std::move(listener));
        listened_.emplace_back(&on, id);
        return id;
    }
    template <class T>
    ListenerId listen(EventDispatcher& on, const Key<T>& key,
                      EventDispatcher::Listener listener) = delete;

  private:
    friend class MediationBinder;
    void removeListeners() {
        for (const auto& [on, id] : listened_) {
            on->removeListener(id);
        }
        listened_.clear();
    }

    Context* context_ = nullptr;
    std::vector<std::pair<EventDispatcher*, ListenerId>> listened_;
};

// A mediator of views of type V.
template <class V>
class MediatorFor : public Mediator {
  public:
    using ViewType = V;

  protected:
    V& view() const { return *view_; }

  private:
    friend class MediationBinder;
    V* view_ = nullptr;
};

}  // namespace quorva::ioc
