#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/settings/ICredentialStore.h"
#include "platform/settings/IKeyValueStore.h"

namespace quorva::settings {

// Settings that hold secrets live in protected storage. Earlier installations
// kept them in the plain settings store; such an entry is moved into
// protected storage the first time it is read, and its plain copy is deleted
// at once.
class ProtectedSettings {
  public:
    ProtectedSettings(settings::ICredentialStore& secrets, settings::IKeyValueStore& plain)
        : secrets_(secrets), plain_(plain) {}

    // Protected storage first, then a plain entry (moved); none when absent.
    std::optional<std::string> read(std::string_view key) const;
    // Keeps the value in protected storage only; false when it could not be
    // kept there (nothing is then written in the clear).
    bool write(std::string_view key, std::string_view value) const;
    // Deletes the value from both places.
    void remove(std::string_view key) const;
    bool contains(std::string_view key) const;

  private:
    void dropPlain(std::string_view key) const;

    settings::ICredentialStore& secrets_;
    settings::IKeyValueStore& plain_;
};

}  // namespace quorva::settings
