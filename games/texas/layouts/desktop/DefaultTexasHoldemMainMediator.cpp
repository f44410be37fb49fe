/*
 * Brings the desktop table view up on registration: its seats and controls are bound before the
 * context root, the models and the room's events reach it.
 */
#include "games/texas/layouts/desktop/DefaultTexasHoldemMainMediator.h"

#include "common/context/ModuleContextView.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "protocol/texas/TexasCodes.h"

namespace quorva::games::texas {

void DefaultTexasHoldemMainMediator::onRegister() {
    log::info("Register::DefaultTexasHoldemMainView");
    auto& v = view();
    v.Init();
    // With no root found, contextView keeps its earlier value.
    if (auto* root = v.MediatedBy()) {
        v.contextView = engine::Ref<engine::GameObject>(&root->gameObject());
    }
    v.managerPlayerModel = managerPlayerModel;
    v.tableModel = tableModel;
    v.userModel = userModel;
    mediate();
    dispatcher().dispatch(ioc::keyOf(protocol::texas::TexasOperationCode::Status));
}

}  // namespace quorva::games::texas
