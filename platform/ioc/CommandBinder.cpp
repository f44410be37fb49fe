/*
 * Runs the commands bound to an event's key. place() stores a list of factories per key, and
 * handle() looks the key up, then makes, wires and executes one command after another. Bindings
 * are shared and replaced whole, so commands may bind or unbind keys while a sequence is running.
 */
#include "platform/ioc/CommandBinder.h"

#include <exception>

#include "platform/ioc/Context.h"
#include "platform/log/Log.h"

namespace quorva::ioc {

EventDispatcher& Command::dispatcher() const {
    return context_->dispatcher();
}
Injector& Command::injector() const {
    return context_->injector();
}

void CommandBinder::place(EventKeyView key, bool once, std::vector<Factory> commands) {
    // A new Binding is built instead of editing the old one, so a sequence already running
    // finishes with its own commands.
    auto binding = std::make_shared<Binding>();
    binding->once = once;
    binding->commands = std::move(commands);
    bindings_.insert_or_assign(EventKey(key), std::move(binding));
    if (observer_) {
        observer_(key, true);
    }
}

void CommandBinder::unbind(EventKeyView key) {
    const auto it = bindings_.find(key);
    if (it != bindings_.end()) {
        bindings_.erase(it);
    }
    // The observer hears of the unbind even when the key had no binding.
    if (observer_) {
        observer_(key, false);
    }
}

void CommandBinder::handle(const Event& event) {
    const auto it = bindings_.find(event.key());
    if (it == bindings_.end()) {
        // A server code nothing answers is worth one line, not one per arrival.
        if (event.key().isCode() && unhandled_.insert(event.key().code()).second) {
            log::warning("CommandBinder:: unhandled code " + event.key().toString() + " in " +
                         typeName(typeid(context_)));
        }
        return;
    }
    // This copy keeps the factories alive if the binding is erased or replaced during the loop.
    const std::shared_ptr<const Binding> binding = it->second;
    if (binding->once) {
        // Dropped first, so a nested dispatch of the key cannot run it again.
        bindings_.erase(it);
    }
    for (const auto& factory : binding->commands) {
        try {
            // Each command is made only when its turn comes, so it can be injected with what
            // earlier ones bound.
            auto command = factory.make(context_.injector());
            command->context_ = &context_;
            command->event_ = &event;
            command->execute();
        } catch (const std::exception& e) {
            log::error("CommandBinder " + event.key().toString() + ": " + factory.name +
                       " failed: " + e.what());
            // A failure ends the sequence: if B throws in A, B, C, then C is never made.
            return;
        }
    }
}

}  // namespace quorva::ioc
