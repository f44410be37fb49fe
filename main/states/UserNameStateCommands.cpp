/*
 * Takes the account through choosing a user name. The waiting command sends the name on under an
 * operation code, and the two outcomes each fire a trigger: success goes to a new login, failure
 * back to the name screen.
 */
#include "main/states/UserNameStateCommands.h"

#include "platform/ioc/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::main {

namespace {

std::string stateOf(const common::IMainStateMachine& machine) {
    return fsm::describe(machine.States().state());
}

}  // namespace

void UpdateUserNameStateCommand::execute() {
    log::info("UpdateUserNameStateCommand : " + stateOf(*MSM));
}

void UpdateUserNameWaitingStateCommand::execute() {
    // Event data without text gives an empty name, which is dispatched like a filled one.
    const std::string name(event().text().value_or(""));
    log::info("UpdateUserNameWaitingStateCommand : " + stateOf(*MSM) + " username:: " + name);
    dispatcher().dispatch(ioc::keyOf(protocol::ClientOperationCode::UpdateUsername), name);
}

void UpdateUserNameSuccessStateCommand::inject(ioc::Injector& injector) {
    MSM = injector.get<common::IMainStateMachine>();
    LoginItem = injector.get<protocol::LoginItem>();
}

void UpdateUserNameSuccessStateCommand::execute() {
    log::info("UpdateUserNameSuccessStateCommand : " + stateOf(*MSM));
    // Set before the trigger, since the login state's work can run inside StateFire and must find
    // the flag already on.
    LoginItem->IsAutoReconnect = true;
    MSM->StateFire(common::MainTrigger::state_login);
}

void UpdateUserNameFailStateCommand::execute() {
    log::info("UpdateUserNameFailStateCommand : " + stateOf(*MSM));
    MSM->StateFire(common::MainTrigger::state_update_username);
}

}  // namespace quorva::main
