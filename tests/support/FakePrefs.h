#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/crosscontext/IPlayerPrefsService.h"
#include "protocol/shared/AccountItems.h"

namespace quorva::testing {

// The device settings as notes: each saved login (a copy of `login`, when
// set), the remembered login as a flag, and a fixed device id.
class FakePrefs : public common::IPlayerPrefsService {
  public:
    std::shared_ptr<protocol::LoginItem> login;
    std::vector<protocol::LoginItem> saved;
    bool remembered = false;
    int resets = 0;

    void SaveLoginItem() override {
        if (login) {
            saved.push_back(*login);
        }
        remembered = true;
    }
    void RetrieveLoginItem() override {}
    void ResetLoginItem() override {
        ++resets;
        remembered = false;
    }
    bool HasKey(const std::string& key) const override {
        return remembered && key == LOGIN_ITEM_KEY;
    }
    std::string DeviceUniqueIdentifier() override { return "device-1"; }
    // Pending purchases, as the protected store would hold them.
    std::vector<protocol::PurchaseItem> purchases;

    void SavePurchaseItem(const protocol::PurchaseItem& item) override {
        for (auto& held : purchases) {
            if (held.TransactionId == item.TransactionId) {
                held = item;
                return;
            }
        }
        purchases.push_back(item);
    }
    std::vector<protocol::PurchaseItem> RetrievePurchaseItems() override { return purchases; }
    bool DeletePurchaseItem(const std::string& transactionId) override {
        const auto before = purchases.size();
        std::erase_if(purchases, [&](const protocol::PurchaseItem& p) {
            return p.TransactionId.value_or(std::string()) == transactionId;
        });
        return purchases.size() != before;
    }
};

}  // namespace quorva::testing
