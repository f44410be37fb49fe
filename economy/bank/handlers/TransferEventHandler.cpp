/*
 * Takes in a transfer pushed by the server: it parses the payload, checks that the recipient is
 * the signed-in user, stores the recipient's bank and shows a notice. Each failed step drops the
 * event before the shared bank is touched.
 */
#include "economy/bank/handlers/TransferEventHandler.h"

#include "common/context/EventNames.h"
#include "common/format/MessageMarkup.h"
#include "common/format/MoneyHelper.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/shared/MessageValues.h"

namespace quorva::economy {

// Coins and gems are added independently, coins first, so a transfer of both has two "Send" parts
// before " to you". An amount of zero or less adds nothing, and one gem gives " gem" where two
// give " gems".
std::string TransferEventHandler::Notice(const protocol::BankTransferItem& transfer) {
    std::string text =
        transfer.SenderBank ? transfer.SenderBank->UserName.value_or(std::string()) : "";
    if (transfer.TransferCoin > 0) {
        text += " Send " + common::MoneyHelper::ConvertMoney_3(transfer.TransferCoin) + " coins";
    }
    if (transfer.TransferGem > 0) {
        text += " Send " + common::MoneyHelper::ConvertMoney_3(transfer.TransferGem) +
                (transfer.TransferGem > 1 ? " gems" : " gem");
    }
    return text + " to you";
}

bool TransferEventHandler::forMe(const protocol::BankItem& recipient) const {
    // With no user model nobody can be matched, so the transfer is treated as another user's.
    if (!mainUserModel) {
        return false;
    }
    if (recipient.UserKey && mainUserModel->IsMe(*recipient.UserKey)) {
        return true;
    }
    const auto user = mainUserModel->UserItem();
    // The Guid is the second chance when the UserKey is missing or does not match. It must be
    // present and non-empty, or two banks without one would compare equal.
    return recipient.Guid && !recipient.Guid->empty() && user && user->BankItem &&
           user->BankItem->Guid == recipient.Guid;
}

void TransferEventHandler::Execute() {
    log::info("TransferEventHandler");
    const auto* e = serverEvent();
    if (e == nullptr) {
        return;
    }
    std::string error;
    const auto transfer =
        protocol::readJson<protocol::BankTransferItem>(*e, protocol::ParameterKey::Payload, &error);
    if (!transfer || !transfer->RecipientBank) {
        log::error("TransferEventHandler:: dropped, no readable transfer: " +
                   (transfer ? std::string("no recipient bank") : error));
        return;
    }
    // The update below passes on the recipient's whole bank rather than a difference, so letting
    // another user's transfer through would put that user's balance into the shared model.
    if (!forMe(*transfer->RecipientBank)) {
        log::warning("TransferEventHandler:: dropped, the recipient is another user");
        return;
    }
    bankModel->UpdateItem(transfer->RecipientBank);
    dispatcher().dispatch(common::MessageEvent::MESSAGE,
                          common::MessageMarkup::Message(Notice(*transfer)));
}

}  // namespace quorva::economy
