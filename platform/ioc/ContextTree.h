#pragma once

#include <memory>
#include <vector>

#include "platform/ioc/CrossContextBridge.h"
#include "platform/ioc/Injector.h"

namespace quorva::ioc {

class Context;

// What the contexts of one application share: the cross-context bridge, the
// cross-context injection bindings, and the order in which the contexts came,
// whose first one removes the others.
class ContextTree {
  public:
    ContextTree() = default;
    ContextTree(const ContextTree&) = delete;
    ContextTree& operator=(const ContextTree&) = delete;

    CrossContextBridge& bridge() { return bridge_; }
    const std::shared_ptr<Injector>& injector() const { return injector_; }
    // The earliest context still in the tree; none when it is empty.
    Context* firstContext() const { return contexts_.empty() ? nullptr : contexts_.front(); }
    // The contexts in the tree, earliest first.
    const std::vector<Context*>& contexts() const { return contexts_; }

  private:
    friend class Context;
    void add(Context& context) { contexts_.push_back(&context); }
    void forget(Context& context);

    CrossContextBridge bridge_;
    std::shared_ptr<Injector> injector_ = std::make_shared<Injector>();
    std::vector<Context*> contexts_;
};

}  // namespace quorva::ioc
