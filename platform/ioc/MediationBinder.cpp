/*
 * Creates a mediator when a view is mediated and tears it down when the view is unmediated or the
 * binder is cleared. Teardown runs onRemove() first and then drops the listeners the mediator
 * recorded.
 */
#include "platform/ioc/MediationBinder.h"

#include <exception>

#include "platform/ioc/Context.h"
#include "platform/log/Log.h"

namespace quorva::ioc {

EventDispatcher& Mediator::dispatcher() const {
    return context_->dispatcher();
}

MediationBinder::~MediationBinder() {
    clear();
}

bool MediationBinder::mediate(View& view) {
    const auto factory = factories_.find(std::type_index(typeid(view)));
    if (factory == factories_.end() || mediators_.contains(&view)) {
        return false;
    }
    try {
        auto mediator = factory->second.make(view, context_.injector());
        // Set after injection but before onRegister(), so inject() cannot use the context yet.
        mediator->context_ = &context_;
        auto& registered = *mediators_.emplace(&view, std::move(mediator)).first->second;
        registered.onRegister();
    } catch (const std::exception& e) {
        log::error("MediationBinder " + factory->second.name + " failed to register: " + e.what());
        // A throw while making the mediator leaves no entry, giving false. A throw from
        // onRegister() leaves it stored, giving true, and unmediate() still cleans it up.
        return mediators_.contains(&view);
    }
    return true;
}

void MediationBinder::remove(Mediator& mediator) {
    try {
        mediator.onRemove();
    } catch (const std::exception& e) {
        log::error(std::string("MediationBinder removal failed: ") + e.what());
    }
    mediator.removeListeners();
}

bool MediationBinder::unmediate(View& view) {
    const auto it = mediators_.find(&view);
    if (it == mediators_.end()) {
        return false;
    }
    // Taken out of the map first, so onRemove() already sees the view as unmediated.
    auto mediator = std::move(it->second);
    mediators_.erase(it);
    remove(*mediator);
    return true;
}

void MediationBinder::clear() {
    auto mediators = std::move(mediators_);
    mediators_.clear();
    for (auto& [view, mediator] : mediators) {
        remove(*mediator);
    }
}

}  // namespace quorva::ioc
