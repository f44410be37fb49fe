#pragma once

#include <memory>

#include "common/context/DataItems.h"
#include "economy/shop/ShopStates.h"
#include "platform/fsm/StateMachine.h"
#include "protocol/shared/BankItem.h"

namespace quorva::economy {

using ShopMachine = fsm::StateMachine<ShopStates, ShopTrigger>;

// The shop's purchase machine: one catalogue load, then one purchase at a
// time, admitted only from shop_ready or product_success. Each operation
// fires its trigger with its argument; a trigger the state does not permit is
// logged and dropped.
class IShopStateMachine {
  public:
    virtual ~IShopStateMachine() = default;

    virtual ShopMachine& States() = 0;
    virtual void States(std::shared_ptr<ShopMachine> machine) = 0;
    virtual void StateFire(ShopTrigger trigger) = 0;
    virtual void ProductError(const common::MessageItem& errorItem) = 0;
    virtual void PurchaseInitialize(const protocol::PurchaseItem& item) = 0;
    virtual void Purchase(const protocol::PurchaseItem& item) = 0;
    virtual void PurchaseSuccess(const protocol::PurchaseItem& item) = 0;
    virtual void PurchaseError(const common::MessageItem& errorItem) = 0;
    virtual void InternalPurchase(const protocol::PurchaseItem& item) = 0;
    virtual void InternalPurchaseSuccess(const protocol::PurchaseItem& item) = 0;
    virtual void InternalPurchaseError(const common::MessageItem& errorItem) = 0;
    virtual void PlayGift(const protocol::PlayGiftItem& item) = 0;
    // A request of `state` went out: without an answer within the reply time
    // the machine takes that state's error road with `message`.
    virtual void AwaitReply(ShopStates state, std::string message) = 0;
};

}  // namespace quorva::economy
