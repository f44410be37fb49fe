/*
 * Passes the clock's time since startup to the friends state machine each frame, once the context
 * and scene exist.
 */
#include "social/friends/FriendContextView.h"

#include "platform/engine/IClock.h"
#include "platform/engine/Scene.h"
#include "social/friends/statemachine/FriendStateMachine.h"

namespace quorva::social {

void FriendContextView::onUpdate() {
    auto* context = Context();
    if (context == nullptr || scene() == nullptr) {
        return;
    }
    auto machine = context->injector().tryGet<IFriendStateMachine>();
    // Casting a null pointer gives null, so a machine that is not bound yet is skipped as well.
    if (auto* friends = dynamic_cast<FriendStateMachine*>(machine.get())) {
        friends->Tick(scene()->clock().realtimeSinceStartup());
    }
}

}  // namespace quorva::social
