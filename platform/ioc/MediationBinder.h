#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "platform/ioc/TypeName.h"
#include "platform/ioc/View.h"

namespace quorva::ioc {

// Binds view classes of one context to mediator classes and keeps the
// mediators of its live views. The binding is by the view's exact class.
class MediationBinder {
  public:
    explicit MediationBinder(Context& context) : context_(context) {}
    MediationBinder(const MediationBinder&) = delete;
    MediationBinder& operator=(const MediationBinder&) = delete;
    ~MediationBinder();

    template <class V, class M>
    void bind() {
        static_assert(std::is_base_of_v<MediatorFor<V>, M>);
        factories_[std::type_index(typeid(V))] =
            Factory{typeName<M>(), [](View& view, Injector& injector) -> std::unique_ptr<Mediator> {
                        auto mediator = std::make_unique<M>();
                        static_cast<MediatorFor<V>&>(*mediator).view_ = &dynamic_cast<V&>(view);
                        injector.injectInto(*mediator);
                        return mediator;
                    }};
    }
    template <class V>
    void unbind() {
        factories_.erase(std::type_index(typeid(V)));
    }
    template <class V>
    bool isBound() const {
        return factories_.contains(std::type_index(typeid(V)));
    }

    // Creates, injects and registers the mediator of the view's class; false
    // when that class has no binding or the view is already mediated.
    bool mediate(View& view);
    // Runs the view's mediator's removal and drops it; false when the view has
    // no mediator here.
    bool unmediate(View& view);
    bool isMediated(const View& view) const { return mediators_.contains(&view); }
    // Removes every mediator.
    void clear();

  private:
    struct Factory {
        std::string name;
        std::function<std::unique_ptr<Mediator>(View&, Injector&)> make;
    };
    static void remove(Mediator& mediator);

    Context& context_;
    std::map<std::type_index, Factory> factories_;
    std::map<const View*, std::unique_ptr<Mediator>> mediators_;
};

}  // namespace quorva::ioc
