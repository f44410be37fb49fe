#pragma once

#include <filesystem>

#include "platform/settings/IKeyVault.h"

namespace quorva::settings {

// The key in a file of its own, mode 0600 in a directory private to the user;
// a key file that others can read is narrowed when it is read. Always
// reachable; a file of the wrong size counts as absent.
class KeyFileVault final : public IKeyVault {
  public:
    KeyFileVault(std::filesystem::path path, std::size_t keySize)
        : path_(std::move(path)), keySize_(keySize) {}

    Lookup lookup() override;
    bool store(std::string_view key) override;
    void erase() override;
    std::string where() const override { return path_.string(); }

  private:
    std::filesystem::path path_;
    std::size_t keySize_;
};

}  // namespace quorva::settings
