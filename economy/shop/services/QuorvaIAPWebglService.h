#pragma once

#include "economy/shop/services/QuorvaIAPServiceBase.h"

namespace quorva::economy {

// The service of the browser build and the desktop: a money product is paid
// on the web payment page that 51 links to, everything else is booked by 52.
// It keeps nothing; there is no pending purchase on this road.
class QuorvaIAPWebglService : public QuorvaIAPServiceBase {
  public:
    void Initialize() override;
    void PurchaseInitialize(const protocol::PurchaseItem& item) override;
    void Purchase(const protocol::PurchaseItem& item) override;
    void PurchaseSuccess(const protocol::PurchaseItem& item) override;
    void PurchaseError(const common::MessageItem& errorItem) override;
    void InternalPurchaseSuccess(const protocol::PurchaseItem& item) override;
};

}  // namespace quorva::economy
