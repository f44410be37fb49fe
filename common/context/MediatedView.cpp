/*
 * Ties a view to a context while it is on the scene: the start hook walks up the parents to find
 * the context and registers the view there, and the destroy hook unregisters it. mediatedBy_ links
 * the two and is set only when mediation succeeded.
 */
#include "common/context/MediatedView.h"

#include "common/context/ModuleContext.h"
#include "common/context/ModuleContextView.h"
#include "platform/engine/GameObject.h"

namespace quorva::common {

MediatedView::~MediatedView() = default;

ModuleContextView* MediatedView::NearestContextView(engine::GameObject& object) {
    for (engine::GameObject* at = &object; at != nullptr; at = at->parent()) {
        if (auto* owner = at->getComponent<ModuleContextView>()) {
            // An owner without a context is passed over, and the walk goes on to the parents.
            if (owner->Context() != nullptr) {
                return owner;
            }
        }
    }
    return nullptr;
}

void MediatedView::onStart() {
    ModuleContextView* owner = NearestContextView(gameObject());
    if (owner == nullptr) {
        return;
    }
    ModuleContext* context = owner->Context();
    if (context->isRemoved()) {
        return;
    }
    if (context->mediationBinder().mediate(*this)) {
        mediatedBy_ = engine::Ref<ModuleContextView>(owner);
    }
}

void MediatedView::onDestroy() {
    // Uses the remembered owner, not a new search, which could find another context if the object
    // has changed parents.
    ModuleContextView* owner = mediatedBy_.get();
    mediatedBy_.reset();
    if (owner != nullptr && owner->Context() != nullptr) {
        owner->Context()->mediationBinder().unmediate(*this);
    }
}

}  // namespace quorva::common
