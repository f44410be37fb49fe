#pragma once

#include <map>

#include "platform/settings/ICredentialStore.h"

namespace quorva::settings {

// An in-memory credential store, the double of EncryptedFileCredentialStore.
// `failWrites` makes every write fail, as a locked or full store would.
class MemoryCredentialStore final : public ICredentialStore {
  public:
    std::optional<std::string> read(std::string_view name) const override {
        auto it = secrets_.find(name);
        if (it == secrets_.end()) {
            return std::nullopt;
        }
        return it->second;
    }
    bool write(std::string_view name, std::string_view secret) override {
        if (failWrites) {
            return false;
        }
        secrets_.insert_or_assign(std::string(name), std::string(secret));
        return true;
    }
    void remove(std::string_view name) override {
        auto it = secrets_.find(name);
        if (it != secrets_.end()) {
            secrets_.erase(it);
        }
    }

    bool failWrites = false;

  private:
    std::map<std::string, std::string, std::less<>> secrets_;
};

}  // namespace quorva::settings
