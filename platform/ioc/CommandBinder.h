#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/ioc/Command.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/EventKey.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/TypeName.h"

namespace quorva::ioc {

// Binds event keys of one context to commands. bind<A>(key) runs A for each
// dispatch of key; bind<A, B, C>(key) runs the sequence in order; bindOnce
// drops the binding before its first run. Binding a bound key replaces its
// binding. A code key dispatched with nothing bound is logged once per code.
class CommandBinder : public CommandHandler {
  public:
    explicit CommandBinder(Context& context) : context_(context) {}

    template <class... C>
    void bind(EventKeyView key) {
        place(key, false, {factory<C>()...});
    }
    template <class... C>
    void bindOnce(EventKeyView key) {
        place(key, true, {factory<C>()...});
    }
    void unbind(EventKeyView key);
    // Told of every bind (true) and unbind (false) until set to empty.
    void observe(std::function<void(EventKeyView, bool bound)> observer) {
        observer_ = std::move(observer);
    }
    bool isBound(EventKeyView key) const { return bindings_.contains(key); }
    void clear() { bindings_.clear(); }

    void handle(const Event& event) override;

  private:
    struct Factory {
        std::string name;
        std::function<std::unique_ptr<Command>(Injector&)> make;
    };
    struct Binding {
        bool once = false;
        std::vector<Factory> commands;
    };

    template <class C>
    static Factory factory() {
        static_assert(std::is_base_of_v<Command, C>);
        return Factory{typeName<C>(), [](Injector& injector) -> std::unique_ptr<Command> {
                           return injector.makeUnique<C>();
                       }};
    }
    void place(EventKeyView key, bool once, std::vector<Factory> commands);

    Context& context_;
    std::function<void(EventKeyView, bool)> observer_;
    std::set<std::int32_t> unhandled_;  // codes logged as unhandled once
    std::map<EventKey, std::shared_ptr<const Binding>, EventKeyLess> bindings_;
};

}  // namespace quorva::ioc
