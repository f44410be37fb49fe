#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/ioc/TypeName.h"

namespace quorva::ioc {

class Injector;

// A class that takes injections declares `void inject(Injector&)`; it runs
// after construction, so a constructor never uses an injected member.
template <class T>
concept Injectable = requires(T& object, Injector& injector) {
    object.inject(injector);
};

// An injection that cannot be satisfied: a programming error.
class InjectionError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

// The injection binder of one context. Bindings are keyed by type and an
// optional name. Look-ups try this injector's own bindings first, then the
// cross-context ones. Singletons are created on first use; a cross-context
// singleton is built with the injector that bound it.
class Injector : public std::enable_shared_from_this<Injector> {
  public:
    // `crossContext` holds the bindings shared by all contexts; none for the
    // cross-context injector itself.
    explicit Injector(std::shared_ptr<Injector> crossContext = nullptr)
        : cross_(std::move(crossContext)) {}
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;

    // I to C, one instance for this injector.
    template <class I, class C = I>
    void bindSingleton(std::string_view name = {}) {
        place<I>(name, false, singleton<I, C>());
    }
    // I to C, one instance for every context, built with this injector.
    template <class I, class C = I>
    void bindCrossContextSingleton(std::string_view name = {}) {
        place<I>(name, true, singleton<I, C>());
    }
    // I to C, a new instance for every injection.
    template <class I, class C = I>
    void bindType(std::string_view name = {}) {
        static_assert(std::is_convertible_v<C*, I*>);
        auto binding = std::make_shared<Binding>();
        binding->create = [](Injector& injector) -> std::shared_ptr<void> {
            std::shared_ptr<I> made = injector.make<C>();
            return made;
        };
        place<I>(name, false, std::move(binding));
    }
    template <class T>
    void bindValue(std::shared_ptr<T> value, std::string_view name = {}) {
        place<T>(name, false, valueBinding<T>(std::move(value)));
    }
    template <class T>
    void bindCrossContextValue(std::shared_ptr<T> value, std::string_view name = {}) {
        place<T>(name, true, valueBinding<T>(std::move(value)));
    }

    // Drops this injector's own binding (what was injected before keeps its
    // object).
    template <class T>
    void unbind(std::string_view name = {}) {
        erase(typeid(T), name);
    }
    template <class T>
    void unbindCrossContext(std::string_view name = {}) {
        if (cross_) {
            cross_->erase(typeid(T), name);
        } else {
            erase(typeid(T), name);
        }
    }
    // True when a binding exists here or across contexts.
    template <class T>
    bool hasBinding(std::string_view name = {}) const {
        return find(typeid(T), name).first != nullptr;
    }

    // The bound object; throws InjectionError, naming the requested type and
    // the class being injected, when nothing is bound or the binding gives none.
    template <class T>
    std::shared_ptr<T> get(std::string_view name = {}) {
        auto object = resolve(typeid(T), name, true);
        return std::static_pointer_cast<T>(object);
    }
    // The bound object, or none when nothing is bound.
    template <class T>
    std::shared_ptr<T> tryGet(std::string_view name = {}) {
        auto object = resolve(typeid(T), name, false);
        return std::static_pointer_cast<T>(object);
    }

    // A new C (bound or not) with its injections done.
    template <class C>
    std::shared_ptr<C> make() {
        auto object = std::make_shared<C>();
        injectInto(*object);
        return object;
    }
    template <class C>
    std::unique_ptr<C> makeUnique() {
        auto object = std::make_unique<C>();
        injectInto(*object);
        return object;
    }
    // Runs the object's injections, if it takes any.
    template <class C>
    void injectInto(C& object) {
        if constexpr (Injectable<C>) {
            Requester requester(*this, typeid(C));
            object.inject(*this);
        }
    }

  private:
    struct Binding {
        std::function<std::shared_ptr<void>(Injector&)> create;  // none for values
        std::shared_ptr<void> instance;
        bool single = false;
        bool creating = false;
        bool borrowed = false;          // bound by another injector, which builds it
        std::weak_ptr<Injector> owner;  // that injector
    };
    struct Requester {
        Requester(Injector& injector, const std::type_info& type) : injector_(injector) {
            injector_.requesters_.push_back(&type);
        }
        ~Requester() { injector_.requesters_.pop_back(); }
        Injector& injector_;
    };
    using Named = std::map<std::string, std::shared_ptr<Binding>, std::less<>>;

    template <class I, class C>
    static std::shared_ptr<Binding> singleton() {
        static_assert(std::is_convertible_v<C*, I*>);
        auto binding = std::make_shared<Binding>();
        binding->single = true;
        binding->create = [](Injector& injector) -> std::shared_ptr<void> {
            std::shared_ptr<I> made = injector.make<C>();
            return made;
        };
        return binding;
    }
    template <class T>
    static std::shared_ptr<Binding> valueBinding(std::shared_ptr<T> value) {
        auto binding = std::make_shared<Binding>();
        binding->single = true;
        binding->instance = std::move(value);
        return binding;
    }
    template <class T>
    void place(std::string_view name, bool crossContext, std::shared_ptr<Binding> binding) {
        Injector& target = crossContext && cross_ ? *cross_ : *this;
        if (&target != this) {
            binding->borrowed = true;
            binding->owner = weak_from_this();
        }
        target.bindings_[std::type_index(typeid(T))][std::string(name)] = std::move(binding);
    }

    void erase(const std::type_info& type, std::string_view name);
    // The binding and the injector holding it.
    std::pair<std::shared_ptr<Binding>, Injector*> find(const std::type_info& type,
                                                        std::string_view name);
    std::pair<std::shared_ptr<Binding>, const Injector*> find(const std::type_info& type,
                                                              std::string_view name) const;
    std::shared_ptr<void> resolve(const std::type_info& type, std::string_view name, bool required);
    [[noreturn]] void fail(const std::type_info& type, std::string_view name,
                           const std::string& why) const;

    std::shared_ptr<Injector> cross_;
    std::map<std::type_index, Named> bindings_;
    std::vector<const std::type_info*> requesters_;
};

}  // namespace quorva::ioc
