#pragma once

#include <string>

#include "platform/settings/IKeyVault.h"

namespace quorva::settings {

// The key in the desktop's secret service (libsecret), as hexadecimal text
// under the attribute "store" = `storeName`, so each data directory has its
// own. Unreachable when no session bus or no secret service answers. Calls
// block until the service answers (a locked keyring may ask to be unlocked).
class SecretServiceVault final : public IKeyVault {
  public:
    explicit SecretServiceVault(std::string storeName) : storeName_(std::move(storeName)) {}

    Lookup lookup() override;
    bool store(std::string_view key) override;
    void erase() override;
    std::string where() const override { return "the desktop's secret service"; }

  private:
    std::string storeName_;
};

}  // namespace quorva::settings
