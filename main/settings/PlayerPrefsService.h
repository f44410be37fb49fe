#pragma once

#include <memory>

#include "common/crosscontext/IPlayerPrefsService.h"
#include "platform/ioc/Injector.h"
#include "platform/settings/DeviceIdentity.h"
#include "platform/settings/ProtectedSettings.h"
#include "platform/signin/ISocialSignIn.h"
#include "protocol/shared/AccountItems.h"

namespace quorva::main {

// The device settings of the login flow. Every value that is a credential
// (the remembered login, the generated guest identifier, the platform
// sign-in's user id, the pending purchase with its receipt) lives in
// protected storage; a plain entry of an earlier installation is moved there
// when read. Secrets are never logged.
class PlayerPrefsService final : public common::IPlayerPrefsService {
  public:
    static constexpr const char* Device_Unique_Identifier = "deviceUniqueIdentifier";
    static constexpr const char* PURCHASE_ITEM_KEY = "purchase_item_key";
    static constexpr const char* AppleUserId = "AppleUserId";

    void inject(ioc::Injector& injector);

    void SaveLoginItem() override;
    void RetrieveLoginItem() override;
    void ResetLoginItem() override;
    bool HasKey(const std::string& key) const override;
    std::string DeviceUniqueIdentifier() override;
    void SavePurchaseItem(const protocol::PurchaseItem& item) override;
    std::vector<protocol::PurchaseItem> RetrievePurchaseItems() override;
    bool DeletePurchaseItem(const std::string& transactionId) override;

    std::shared_ptr<protocol::LoginItem> LoginItem;
    std::shared_ptr<settings::IKeyValueStore> store;
    std::shared_ptr<settings::ICredentialStore> credentials;
    std::shared_ptr<settings::IDeviceIdentity> device;
    // Only for a log line; none is fine.
    std::shared_ptr<signin::ISocialSignIn> socialSdk;

  private:
    settings::ProtectedSettings secure() const {
        return settings::ProtectedSettings(*credentials, *store);
    }

    std::vector<protocol::PurchaseItem> readPurchases() const;
    bool writePurchases(const std::vector<protocol::PurchaseItem>& list);

    // A generated identifier that could not be kept still serves this run.
    std::string generated_;
};

}  // namespace quorva::main
