/*
 * Carries out the work tied to the bank machine's triggers. The status and transfer commands
 * dispatch an operation code as the event key, while the start and error commands fire the
 * machine's next trigger themselves, so an error passes straight on towards show.
 */
#include "economy/bank/BankStateCommands.h"

#include "platform/ioc/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::economy {

using T = BankTrigger;
using Op = protocol::ClientOperationCode;

void BankStartCommand::execute() {
    log::info("BankModule::StartCommand");
    BSM->StateFire(T::state_status);
}

void BankInitializeStateCommand::execute() {
    log::info("BankModule.Controllers InitializeStateCommand");
    BSM->StateFire(T::state_asset_loading);
}

void BankStatusStateCommand::execute() {
    log::info("BankModule.Controllers BankStatusStateCommand");
    dispatcher().dispatch(ioc::keyOf(Op::BankStatus));
}

void BankTransferStateCommand::execute() {
    log::info("BankModule.Controllers BankTransferStateCommand");
    // The item the machine's onTransfer put on the event is handed on, because BankTransferHandler
    // builds its payload from the event data and writes "null" when there is none.
    if (const auto* item = event().dataAs<protocol::TransferItem>()) {
        dispatcher().dispatch(ioc::keyOf(Op::BankTransfer), *item);
    } else {
        dispatcher().dispatch(ioc::keyOf(Op::BankTransfer));
    }
}

void BankShowStateCommand::execute() {
    log::info("BankModule.Controllers BankShowStateCommand");
}

void BankWaitingStateCommand::execute() {
    log::info("BankModule.Controllers BankWaitingStateCommand");
}

void BankErrorStateCommand::execute() {
    log::info("BankModule.Controllers BankErrorStateCommand");
    BSM->StateFire(T::state_show);
}

}  // namespace quorva::economy
