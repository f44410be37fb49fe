/*
 * Sends a transfer and settles its reply, choosing the half by whether the event holds a response.
 * The request puts the machine into waiting and swaps the give dialog for the overlay; finish
 * undoes that on success, refusal or an unreadable answer. When the timeout has already ended the
 * wait, finish is skipped.
 */
#include "economy/bank/handlers/BankTransferHandler.h"

#include <string>

#include "common/context/EventNames.h"
#include "common/format/MessageMarkup.h"
#include "common/views/ViewModel.h"
#include "economy/bank/BankViewModel.h"
#include "economy/bank/handlers/BankRequest.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/shared/MessageValues.h"

namespace quorva::economy {

using Key = protocol::ParameterKey;

void BankTransferHandler::Execute() {
    if (const auto* r = response()) {
        reply(*r);
    } else if (serverEvent() == nullptr) {
        request();
    }
}

void BankTransferHandler::request() {
    log::info("TransferHandler request :: ");
    // Fired while the machine is still in transfer, because the state left here is what WaitingFor
    // later reports.
    BSM->StateFire(BankTrigger::state_waiting);
    dispatcher().dispatch(common::PrefabEvent::ADD,
                          std::string(common::GameViewModel::WaitingPrefab));
    dispatcher().dispatch(common::PrefabEvent::REMOVE, std::string(BankViewModel::BankGivePrefab));
    const auto* item = event().dataAs<protocol::TransferItem>();
    // A missing item goes out as the JSON text null; the wait has begun by now, and the reply or
    // the timeout ends it.
    send(bankRequest(protocol::ClientOperationCode::BankTransfer)
             .put(Key::Payload, net::Value(item ? json::write(*item) : std::string("null")))
             .build());
}

void BankTransferHandler::reply(const protocol::Response& response) {
    log::info("BankTransferHandler response");
    const bool awaited = BSM->WaitingFor() == BankStates::transfer;
    if (response.ReturnCode() != protocol::RETURN_OK) {
        if (awaited) {
            finish(BankTrigger::state_error, response.DebugMessage().value_or(std::string()));
        }
        return;
    }
    std::string error;
    const auto transfer =
        protocol::readJson<protocol::BankTransferItem>(response, Key::Payload, &error);
    // A reply without the sender's bank counts as unreadable, as there would be no new balance to
    // store.
    if (!transfer || !transfer->SenderBank) {
        log::error("BankTransferHandler:: no readable transfer: " +
                   (transfer ? std::string("no sender bank") : error));
        if (awaited) {
            finish(BankTrigger::state_error, UNREADABLE);
        }
        return;
    }
    // Stored even when late, because the server has reported the giver's new balance. The message
    // and overlay are then left alone, as the timeout has dealt with them.
    bankModel->UpdateItem(transfer->SenderBank);
    if (awaited) {
        finish(BankTrigger::state_show, SUCCESS);
    }
}

void BankTransferHandler::finish(BankTrigger trigger, std::string_view message) {
    // The machine moves first, so it has left waiting before the message appears and the overlay
    // goes.
    BSM->StateFire(trigger);
    log::info("BankTransferHandler:: message " + std::string(message));
    dispatcher().dispatch(common::MessageEvent::MESSAGE, common::MessageMarkup::Message(message));
    dispatcher().dispatch(common::PrefabEvent::REMOVE,
                          std::string(common::GameViewModel::WaitingPrefab));
}

}  // namespace quorva::economy
