#pragma once

#include <string>

namespace quorva::lobby {

// Opens a web address in the device's own browser.
class ISystemBrowser {
  public:
    virtual ~ISystemBrowser() = default;
    // False when the address was not opened.
    virtual bool Open(const std::string& url) = 0;
};

// The desktop's browser through the desktop's opener, started without a shell; only http
// and https addresses of printable characters are opened.
class SystemBrowser final : public ISystemBrowser {
  public:
    bool Open(const std::string& url) override;
    static bool IsSafeWebAddress(const std::string& url);
};

}  // namespace quorva::lobby
