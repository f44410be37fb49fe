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
    void SavePurchaseItem(const protocol::PurchaseItem&) override {}
    std::optional<protocol::PurchaseItem> RetrievePurchaseItem() override { return std::nullopt; }
    void DeletePurchaseItem() override {}
};

}  // namespace quorva::testing
