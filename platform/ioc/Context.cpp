/*
 * Wires a context into its tree on construction and takes it out again on removal or destruction.
 * remove() hands the work to the tree's first context, and removed_ keeps the unwiring from
 * running twice.
 */
#include "platform/ioc/Context.h"

#include <algorithm>

namespace quorva::ioc {

void ContextTree::forget(Context& context) {
    std::erase(contexts_, &context);
}

Context::Context(std::shared_ptr<ContextTree> tree)
    : tree_(std::move(tree)), injector_(std::make_shared<Injector>(tree_->injector())) {
    dispatcher_->setCommandHandler(&commands_);
    tree_->bridge().attach(dispatcher_);
    tree_->add(*this);
}

Context::~Context() {
    // Destruction without remove() still unwires, but onRemove() is not run.
    if (!removed_) {
        unwire();
    }
    // The dispatcher is shared and may outlive this context, so it must let go of commands_.
    dispatcher_->setCommandHandler(nullptr);
}

void Context::start() {
    addCoreComponents();
    mapBindings();
    postBindings();
    launch();
}

void Context::addCoreComponents() {
    injector_->bindValue<EventDispatcher>(dispatcher_);
}

void Context::launch() {
    dispatcher_->dispatch(launchEvent);
}

void Context::remove() {
    if (removed_) {
        return;
    }
    Context* first = tree_->firstContext();
    if (first != nullptr && first != this) {
        first->removeContext(*this);
    } else {
        onRemove();
    }
    // Covers the first context, which removes itself, and an overriding removeContext() that did
    // not unwire.
    if (!removed_) {
        unwire();
    }
}

void Context::removeContext(Context& child) {
    if (child.removed_) {
        return;
    }
    child.onRemove();
    child.unwire();
}

void Context::unwire() {
    removed_ = true;
    mediations_.clear();
    commands_.clear();
    tree_->bridge().detach(*dispatcher_);
    tree_->forget(*this);
}

}  // namespace quorva::ioc
