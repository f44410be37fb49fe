/*
 * Decides whether the give dialog may open for the user carried by the event. The signed-in user
 * is checked first, then the target, and just a target that passes is stored and shown.
 */
#include "economy/bank/ForwardBankGiveCommand.h"

#include <string>

#include "common/context/EventNames.h"
#include "common/validation/UserHelper.h"
#include "economy/bank/BankViewModel.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/log/Log.h"

namespace quorva::economy {

void ForwardBankGiveCommand::execute() {
    log::info("ForwardBankGiveCommand:: ");
    const auto me = mainUserModel->UserItem();
    if (me && common::UserHelper::isOperator(*me)) {
        dispatcher().dispatch(common::MessageEvent::QUICK_MESSAGE, std::string(OPS_CAN_NOT_GIVE));
        return;
    }
    const auto* target = event().dataAs<protocol::UserItem>();
    // The event may carry the user itself or a shared pointer to one. A null pointer leaves target
    // null and ends in the warning below.
    if (const auto* shared = event().dataAs<common::UserItemPtr>(); target == nullptr && shared) {
        target = shared->get();
    }
    if (target == nullptr || !target->UserKey || target->UserKey->empty()) {
        log::warning("ForwardBankGiveCommand:: no target to give to");
        return;
    }
    if (common::UserHelper::isOperator(*target)) {
        dispatcher().dispatch(common::MessageEvent::QUICK_MESSAGE,
                              std::string(CAN_NOT_GIVE_TO_OPS));
        return;
    }
    // Stored before the dialog is added, since the view reads the target for its title as soon as
    // it is initialised.
    bankGiveModel->Target(*target);
    dispatcher().dispatch(common::PrefabEvent::ADD, std::string(BankViewModel::BankGivePrefab));
}

}  // namespace quorva::economy
