#pragma once

#include <memory>
#include <string_view>

#include "platform/ioc/CommandBinder.h"
#include "platform/ioc/ContextTree.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/MediationBinder.h"

namespace quorva::ioc {

// An inversion-of-control context: its own dispatcher (attached to the
// tree's bridge), injector (falling back on the cross-context bindings),
// command binder and mediation binder.
//
// Creation is two-phase: construct, then start(), which runs the steps a
// derived context overrides: core components, bindings, post-binding and
// launch (the launch dispatches launchEvent).
//
// remove() is run when the owner goes: the tree's first context removes this
// one through removeContext(), which runs onRemove() while the context is still
// wired (it may dispatch, use the bridge and inject), and only then unwires it.
class Context {
  public:
    static constexpr std::string_view launchEvent = "framework_start";

    explicit Context(std::shared_ptr<ContextTree> tree);
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    virtual ~Context();

    void start();
    void remove();
    bool isRemoved() const { return removed_; }

    EventDispatcher& dispatcher() { return *dispatcher_; }
    const std::shared_ptr<EventDispatcher>& sharedDispatcher() const { return dispatcher_; }
    Injector& injector() { return *injector_; }
    CommandBinder& commandBinder() { return commands_; }
    MediationBinder& mediationBinder() { return mediations_; }
    CrossContextBridge& bridge() { return tree_->bridge(); }
    ContextTree& tree() { return *tree_; }

  protected:
    // Binds the context's dispatcher for injection.
    virtual void addCoreComponents();
    virtual void mapBindings() {}
    virtual void postBindings() {}
    virtual void launch();
    // The context's removal step.
    virtual void onRemove() {}
    // Run on the first context to remove another: child.onRemove(), then the
    // child is unwired.
    virtual void removeContext(Context& child);

  private:
    void unwire();

    std::shared_ptr<ContextTree> tree_;
    std::shared_ptr<EventDispatcher> dispatcher_ = std::make_shared<EventDispatcher>();
    std::shared_ptr<Injector> injector_;
    CommandBinder commands_{*this};
    MediationBinder mediations_{*this};
    bool removed_ = false;
};

}  // namespace quorva::ioc
