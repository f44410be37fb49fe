#pragma once

#include <string>

namespace quorva::economy {

// Where a web payment's approval link opens: a new window of the hosting
// page in the browser build, the system's browser elsewhere.
class IPaymentLinkOpener {
  public:
    virtual ~IPaymentLinkOpener() = default;
    virtual void OpenInPage(const std::string& url) = 0;
    virtual bool OpenInBrowser(const std::string& url) = 0;

    // https, or http on a loopback host (the local payment page); printable
    // characters only.
    static bool IsOpenable(const std::string& url);
};

}  // namespace quorva::economy
