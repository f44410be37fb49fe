#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorva::settings {

// Protected storage for secrets (remembered logins, sign-in tokens, the
// guest credential): encrypted at rest and private to the user. Every write
// is kept at once.
class ICredentialStore {
  public:
    virtual ~ICredentialStore() = default;

    virtual std::optional<std::string> read(std::string_view name) const = 0;
    // False when the secret could not be kept.
    virtual bool write(std::string_view name, std::string_view secret) = 0;
    // A missing name is no error.
    virtual void remove(std::string_view name) = 0;

    bool contains(std::string_view name) const { return read(name).has_value(); }
};

}  // namespace quorva::settings
