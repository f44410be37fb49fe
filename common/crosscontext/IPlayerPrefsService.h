#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/shared/BankItem.h"

namespace quorva::common {

// What must survive a restart: the remembered login (the shared LoginItem),
// the device's identifier and a paid but unconfirmed store purchase.
class IPlayerPrefsService {
  public:
    // Where the remembered login is kept.
    static constexpr const char* LOGIN_ITEM_KEY = "login_item_key";

    virtual ~IPlayerPrefsService() = default;

    // Stores the shared LoginItem whole.
    virtual void SaveLoginItem() = 0;
    // Copies a remembered login into the shared LoginItem; nothing stored, or
    // a text that is no login, leaves it unchanged.
    virtual void RetrieveLoginItem() = 0;
    // Empties the shared LoginItem's credentials and forgets the stored login.
    virtual void ResetLoginItem() = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    // The platform's identifier, else one made once and kept.
    virtual std::string DeviceUniqueIdentifier() = 0;
    // Paid purchases the server has not booked yet, one per TransactionId,
    // in the order they were first saved. Saving an id that is held replaces
    // that entry.
    virtual void SavePurchaseItem(const protocol::PurchaseItem& item) = 0;
    virtual std::vector<protocol::PurchaseItem> RetrievePurchaseItems() = 0;
    // Removes the entry of that id; false when none was held.
    virtual bool DeletePurchaseItem(const std::string& transactionId) = 0;
};

}  // namespace quorva::common
