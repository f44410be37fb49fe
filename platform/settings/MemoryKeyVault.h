#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/settings/IKeyVault.h"

namespace quorva::settings {

// A scripted key vault, the double of SecretServiceVault. Its contents are
// shared, so a test can reopen a store on the same vault and look inside.
class MemoryKeyVault final : public IKeyVault {
  public:
    struct Contents {
        bool reachable = true;
        bool failStores = false;
        std::optional<std::string> key;
    };

    explicit MemoryKeyVault(std::shared_ptr<Contents> contents = std::make_shared<Contents>())
        : contents_(std::move(contents)) {}

    Lookup lookup() override {
        if (!contents_->reachable) {
            return {Status::Unreachable, {}, "no secret service in this test"};
        }
        if (!contents_->key) {
            return {};
        }
        return {Status::Found, *contents_->key, {}};
    }
    bool store(std::string_view key) override {
        if (!contents_->reachable || contents_->failStores) {
            return false;
        }
        contents_->key = std::string(key);
        return true;
    }
    void erase() override { contents_->key.reset(); }
    std::string where() const override { return "the test's key vault"; }

  private:
    std::shared_ptr<Contents> contents_;
};

}  // namespace quorva::settings
