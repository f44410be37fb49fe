/*
 * Moves the bonus flow along, one short command per state. Start leads to initialize and then to
 * the status request; after a successful status the flow goes to waiting, where the countdown
 * starts. The other commands request a spin or only log.
 */
#include "economy/bonus/BonusStateCommands.h"

#include <string>

#include "common/context/DataItems.h"
#include "common/context/EventNames.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::economy {

using T = BonusTrigger;
using Op = protocol::ClientOperationCode;

// The controller component is requested before the machine is fired, as the status request follows
// from that trigger.
void BonusStartCommand::execute() {
    log::info("BonusModule.Controllers.StartCommand");
    common::ViewComponentItem item;
    item.Name = std::string(CONTROLLER_NAME);
    item.ScriptName = std::string(CONTROLLER_SCRIPT);
    dispatcher().dispatch(common::ViewComponentEvent::ADD, item);
    BSM->StateFire(T::state_initialize);
}

void BonusInitializeStateCommand::execute() {
    log::info("BonusInitializeStateCommand");
    BSM->StateFire(T::state_status);
}

void BonusStatusStateCommand::execute() {
    log::info("BonusStatusStateCommand");
    dispatcher().dispatch(ioc::keyOf(Op::BonusStatus));
}

void BonusStatusSuccessStateCommand::execute() {
    log::info("BonusStatusSuccessStateCommand");
    BSM->StateFire(T::state_bonus_waiting);
}

// Init comes before Start, so each entry into this state sets the countdown up afresh.
void BonusWaitingStateCommand::execute() {
    log::info("BonusWaitingStateCommand");
    timer->Init();
    timer->Start();
}

void BonusSpinWaitingStateCommand::execute() {
    log::info("BonusSpinWaitingStateCommand");
    dispatcher().dispatch(ioc::keyOf(Op::BonusSpin));
}

template <const char* Name>
void BonusLoggingStateCommand<Name>::execute() {
    log::info(Name);
}

// The template's body lives in this source file, so each name used elsewhere must be instantiated
// here or linking fails.
template class BonusLoggingStateCommand<kStatusWaiting>;
template class BonusLoggingStateCommand<kReady>;
template class BonusLoggingStateCommand<kSpinSuccess>;
template class BonusLoggingStateCommand<kSpinError>;

}  // namespace quorva::economy
