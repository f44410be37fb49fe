/*
 * Looks up type-and-name bindings and turns them into objects, creating them on demand. resolve()
 * is the centre: find() yields the binding and the injector holding it, then the stored instance
 * is returned or the binding's create function runs. Creation injects the new object, which can
 * re-enter resolve() for its dependencies, so each binding carries a flag while it is being built.
 */
#include "platform/ioc/Injector.h"

#include <utility>

namespace quorva::ioc {

void Injector::erase(const std::type_info& type, std::string_view name) {
    const auto byType = bindings_.find(std::type_index(type));
    if (byType == bindings_.end()) {
        return;
    }
    const auto byName = byType->second.find(name);
    if (byName != byType->second.end()) {
        byType->second.erase(byName);
    }
    if (byType->second.empty()) {
        bindings_.erase(byType);
    }
}

std::pair<std::shared_ptr<Injector::Binding>, const Injector*> Injector::find(
    const std::type_info& type, std::string_view name) const {
    const auto byType = bindings_.find(std::type_index(type));
    if (byType != bindings_.end()) {
        const auto byName = byType->second.find(name);
        if (byName != byType->second.end()) {
            return {byName->second, this};
        }
    }
    // An own binding hides a shared one of the same type and name, as this is reached only after a
    // local miss.
    if (cross_) {
        return std::as_const(*cross_).find(type, name);
    }
    return {nullptr, nullptr};
}

std::pair<std::shared_ptr<Injector::Binding>, Injector*> Injector::find(const std::type_info& type,
                                                                        std::string_view name) {
    const auto [binding, holder] = std::as_const(*this).find(type, name);
    return {binding, const_cast<Injector*>(holder)};
}

std::shared_ptr<void> Injector::resolve(const std::type_info& type, std::string_view name,
                                        bool required) {
    const auto [binding, holder] = find(type, name);
    if (!binding) {
        if (required) {
            fail(type, name, "nothing is bound");
        }
        return nullptr;
    }
    // Values have no create function, so they end here even when null. A built singleton also
    // returns here, before the owner check, and so outlives the injector that bound it.
    if (binding->instance || !binding->create) {
        if (!binding->instance && required) {
            fail(type, name, "the bound value is none");
        }
        return binding->instance;
    }
    // If A injects B and B injects A, the second request for A finds the flag set. This throws
    // even for tryGet().
    if (binding->creating) {
        fail(type, name, "its creation depends on itself");
    }
    // The lock also keeps the owner alive until creation ends.
    std::shared_ptr<Injector> owner = binding->borrowed ? binding->owner.lock() : nullptr;
    if (binding->borrowed && !owner) {
        if (required) {
            fail(type, name, "the context that bound it is gone");
        }
        return nullptr;
    }
    Injector& builder = owner ? *owner : *holder;
    binding->creating = true;
    std::shared_ptr<void> made;
    try {
        made = binding->create(builder);
    } catch (...) {
        // Without this reset, a later attempt after a failed creation would be reported as a
        // cycle.
        binding->creating = false;
        throw;
    }
    binding->creating = false;
    if (binding->single) {
        binding->instance = made;
    }
    return made;
}

void Injector::fail(const std::type_info& type, std::string_view name,
                    const std::string& why) const {
    std::string text = "Injection of " + typeName(type);
    if (!name.empty()) {
        text += " named \"" + std::string(name) + "\"";
    }
    // The last requester is the innermost object this injector is currently injecting.
    text +=
        " into " + (requesters_.empty() ? std::string("a caller") : typeName(*requesters_.back()));
    throw InjectionError(text + " failed: " + why);
}

}  // namespace quorva::ioc
