#pragma once

#include <string>
#include <string_view>

namespace quorva::settings {

// Where the credential store's key is kept, apart from the secrets it seals.
// Keys are raw bytes. A vault that cannot be reached says so, so the store
// can keep its key elsewhere.
class IKeyVault {
  public:
    enum class Status { Found, Absent, Unreachable };
    struct Lookup {
        Status status = Status::Absent;
        std::string key;     // set when found
        std::string reason;  // set when unreachable
    };

    virtual ~IKeyVault() = default;

    virtual Lookup lookup() = 0;
    // False when the key could not be kept; the old one then stays.
    virtual bool store(std::string_view key) = 0;
    // A missing key is no error.
    virtual void erase() = 0;
    // Where the key is kept, for log lines.
    virtual std::string where() const = 0;
};

}  // namespace quorva::settings
