#pragma once

#include "common/context/DataItems.h"
#include "protocol/shared/BankItem.h"

namespace quorva::economy {

// Every purchase road of the shop: each state command calls one operation,
// and the service answers by firing the machine's next trigger, by
// dispatching a shop code, or by a message.
class IQuorvaIAPService {
  public:
    virtual ~IQuorvaIAPService() = default;

    virtual void Initialize() = 0;
    virtual void Product() = 0;
    virtual void ProductSuccess() = 0;
    virtual void ProductError(const common::MessageItem& errorItem) = 0;
    virtual void PurchaseInitialize(const protocol::PurchaseItem& item) = 0;
    virtual void Purchase(const protocol::PurchaseItem& item) = 0;
    virtual void PurchaseSuccess(const protocol::PurchaseItem& item) = 0;
    virtual void PurchaseError(const common::MessageItem& errorItem) = 0;
    virtual void InternalPurchase(const protocol::PurchaseItem& item) = 0;
    virtual void InternalPurchaseSuccess(const protocol::PurchaseItem& item) = 0;
    virtual void InternalPurchaseError(const common::MessageItem& errorItem) = 0;
};

}  // namespace quorva::economy
