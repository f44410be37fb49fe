/*
 * Makes and starts a context when the component is created and removes it when the component is
 * destroyed. Contexts of one scene share a tree, found through a static map of weak pointers, so a
 * tree lives only as long as something else holds it. The identity accessors go through owned(),
 * which throws when there is no context.
 */
#include "common/context/ModuleContextView.h"

#include <map>
#include <stdexcept>

#include "platform/engine/Scene.h"
#include "platform/log/Log.h"

namespace quorva::common {
namespace {

std::map<const engine::Scene*, std::weak_ptr<ioc::ContextTree>>& trees() {
    static std::map<const engine::Scene*, std::weak_ptr<ioc::ContextTree>> byScene;
    return byScene;
}

}  // namespace

ModuleContextView::~ModuleContextView() = default;

std::shared_ptr<ioc::ContextTree> ModuleContextView::TreeOf(const engine::Scene& scene) {
    auto& byScene = trees();
    // Clears out entries whose tree has died, so the map does not grow with each scene that came
    // and went.
    std::erase_if(byScene, [](const auto& entry) { return entry.second.expired(); });
    auto& slot = byScene[&scene];
    auto tree = slot.lock();
    if (!tree) {
        tree = std::make_shared<ioc::ContextTree>();
        slot = tree;
    }
    return tree;
}

ModuleContext& ModuleContextView::owned() const {
    if (!context_) {
        throw std::logic_error("ModuleContextView on " + gameObject().name() +
                               " owns no ModuleContext");
    }
    return *context_;
}

std::string ModuleContextView::Id() const {
    return owned().Id();
}

void ModuleContextView::SetId(std::string id) {
    owned().SetId(std::move(id));
}

std::uint8_t ModuleContextView::Code() const {
    return owned().Code();
}

void ModuleContextView::SetCode(std::uint8_t code) {
    owned().SetCode(code);
}

ioc::EventDispatcher& ModuleContextView::Dispatcher() {
    return owned().dispatcher();
}

std::unique_ptr<ModuleContext> ModuleContextView::CreateContext(
    std::shared_ptr<ioc::ContextTree> tree) {
    return std::make_unique<ModuleContext>(std::move(tree));
}

void ModuleContextView::onCreate() {
    // A repeated call keeps the context already made; without a scene there is no tree to join.
    if (context_ || scene() == nullptr) {
        return;
    }
    context_ = CreateContext(TreeOf(*scene()));
    if (!context_) {
        log::error("ModuleContextView:: " + gameObject().name() + " made no context");
        return;
    }
    // The owner must be set before start, which binds it for injection.
    context_->SetOwner(gameObject(), *this);
    context_->start();
}

void ModuleContextView::onDestroy() {
    if (context_) {
        // Removed but not freed: context_ holds the context until this component is deleted, so
        // Context() still returns it.
        context_->remove();
    }
}

}  // namespace quorva::common
