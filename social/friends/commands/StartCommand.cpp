/*
 * Starts the friends module: it registers the player's key with the log, requests the controller
 * view, then fires the first trigger. The key is registered before this command logs anything.
 */
#include "social/friends/commands/StartCommand.h"

#include <string>

#include "common/context/EventNames.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/log/Log.h"

namespace quorva::social {

void StartCommand::execute() {
    // The key is the avatar upload's credential.
    const auto user = MainUserModel ? MainUserModel->UserItem() : nullptr;
    // A missing model, user or key skips only the registration.
    if (user && user->UserKey && !user->UserKey->empty()) {
        log::addSecret(*user->UserKey);
    }
    log::info("FriendModule StartCommand");
    common::ViewComponentItem item;
    item.Name = std::string(CONTROLLER_NAME);
    item.ScriptName = std::string(CONTROLLER_SCRIPT);
    dispatcher().dispatch(common::ViewComponentEvent::ADD, item);
    FSM->StateFire(FriendTrigger::state_initialize);
}

}  // namespace quorva::social
