/*
 * Serves both halves of the status exchange in one Execute: with a response it reads the bank,
 * with a server event it does nothing, and otherwise it sends the request. The machine is moved to
 * waiting on the way out and to show or error on the way back.
 */
#include "economy/bank/handlers/BankStatusHandler.h"

#include <string>

#include "economy/bank/handlers/BankRequest.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/shared/MessageValues.h"

namespace quorva::economy {

using Key = protocol::ParameterKey;

void BankStatusHandler::Execute() {
    if (const auto* r = response()) {
        reply(*r);
        return;
    }
    if (serverEvent() != nullptr) {
        return;
    }
    log::info("BankStatusHandler send :: ");
    // Waiting comes before the send, so the reply timer is running and even an immediate reply
    // finds status awaited.
    BSM->StateFire(BankTrigger::state_waiting);
    send(bankRequest(protocol::ClientOperationCode::BankStatus).build());
}

void BankStatusHandler::reply(const protocol::Response& response) {
    log::info("BankStatusHandler response");
    // An empty optional never equals status, so a reply after the timeout, or during a transfer's
    // wait, leaves the machine alone.
    const bool awaited = BSM->WaitingFor() == BankStates::status;
    std::string error;
    std::optional<protocol::BankItem> bank;
    if (response.ReturnCode() == protocol::RETURN_OK) {
        bank = protocol::readJson<protocol::BankItem>(response, Key::BankItem, &error);
        if (!bank) {
            log::error("BankStatusHandler:: no readable bank: " + error);
        }
    }
    if (!bank) {
        if (awaited) {
            BSM->StateFire(BankTrigger::state_error);
        }
        return;
    }
    log::info(" -BankStatusHandler::DebugMessage:: coins " + std::to_string(bank->Coin) + " gems " +
              std::to_string(bank->Gem));
    // The bank is updated before show is fired, so whatever reacts to show reads the new amounts.
    bankModel->UpdateItem(bank);
    if (awaited) {
        BSM->StateFire(BankTrigger::state_show);
    }
    log::info(" -BankStatusHandler::DebugMessage:: XP::" + std::to_string(bank->XP) + " " +
              std::to_string(bank->Level));
}

}  // namespace quorva::economy
