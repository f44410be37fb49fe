/*
 * Sends a purchase to the server for booking and applies the answer. The same Execute serves both
 * directions: with a response it goes to reply, without one it sends the event's item, and a
 * server event is ignored. A good reply passes through the bank, the saved pending entry and the
 * store before the state machine hears of success.
 */
#include "economy/shop/handlers/InternalPurchaseHandler.h"

#include <string>

#include "economy/shop/handlers/ShopRequest.h"
#include "platform/log/Log.h"
#include "protocol/shared/CodeTable.h"
#include "protocol/shared/ItemCodes.h"
#include "protocol/shared/MessageValues.h"

namespace quorva::economy {
namespace {

using Key = protocol::ParameterKey;

std::string text(const json::Text& value) {
    return value.value_or(std::string());
}

bool fromShopStore(const protocol::PurchaseItem& item) {
    return text(item.Store) == protocol::codeName(protocol::StoreCode::QuorvaStore);
}

}  // namespace

void InternalPurchaseHandler::Execute() {
    if (const auto* r = response()) {
        reply(*r);
    } else if (serverEvent() == nullptr) {
        const auto* item = event().dataAs<protocol::PurchaseItem>();
        request(item ? *item : protocol::PurchaseItem{});
    }
}

void InternalPurchaseHandler::request(const protocol::PurchaseItem& item) {
    // Registered before the send, because the payload built below contains the receipt.
    log::addSecret(text(item.Receipt));
    log::info("InternalPurchaseHandler send " + text(item.Store) + " " + text(item.ProductId) +
              " " + text(item.TransactionId));
    send(shopRequest(protocol::ClientOperationCode::InternalPurchase)
             .put(Key::Payload, net::Value(json::write(item)))
             .build());
    // A phone store item with a transaction id was saved as pending before it got here, so the
    // timeout text may say it is kept. An item of the shop's own store, or one without an id, gets
    // the plain text.
    const bool kept = !fromShopStore(item) && !text(item.TransactionId).empty();
    SM->AwaitReply(ShopStates::internal_purchase, std::string(kept ? NO_ANSWER_KEPT : NO_ANSWER));
}

void InternalPurchaseHandler::reply(const protocol::Response& response) {
    if (response.ReturnCode() != protocol::RETURN_OK) {
        log::info("InternalPurchaseHandler refused");
        SM->InternalPurchaseError(
            common::MessageItem{response.DebugMessage().value_or(std::string())});
        return;
    }
    std::string error;
    const auto booked = protocol::readJson<protocol::PurchaseItem>(response, Key::Payload, &error);
    const auto bank = protocol::readJson<protocol::BankItem>(response, Key::BankItem, &error);
    // Without an id the pending entry could not be found nor the store transaction confirmed, so
    // such a reply is rejected before the bank changes.
    const bool storeWithoutId =
        booked && !fromShopStore(*booked) && text(booked->TransactionId).empty();
    if (!booked || !bank || storeWithoutId) {
        log::error("InternalPurchaseHandler:: unreadable booking" +
                   (storeWithoutId ? std::string(": a store item without TransactionId") : error));
        SM->InternalPurchaseError(common::MessageItem{std::string(UNREADABLE)});
        return;
    }
    log::addSecret(text(booked->Receipt));
    bankModel->UpdateItem(bank);
    const std::string id = text(booked->TransactionId);
    // The order of the conditions matters: the entry is deleted first, and the store transaction
    // is confirmed only if the deletion reports true. Store is optional and may be null.
    if (!id.empty() && prefs->DeletePurchaseItem(id) && !fromShopStore(*booked) && Store) {
        Store->Confirm(id);
    }
    log::info("InternalPurchaseHandler booked " + text(booked->ProductId) + " " + id);
    SM->InternalPurchaseSuccess(*booked);
}

}  // namespace quorva::economy
