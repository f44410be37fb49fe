#pragma once

#include <memory>
#include <string>

#include "economy/shop/handlers/IPaymentLinkOpener.h"
#include "platform/signin/IPageBridge.h"

namespace quorva::client {

// Opens a web payment's page: in the hosting page through its bridge, else in
// the desktop's browser. A headless run opens nothing and only notes the
// address in the log.
class PaymentLinks final : public economy::IPaymentLinkOpener {
  public:
    PaymentLinks(bool headless, std::shared_ptr<signin::IPageBridge> page)
        : headless_(headless), page_(std::move(page)) {}

    void OpenInPage(const std::string& url) override;
    bool OpenInBrowser(const std::string& url) override;

  private:
    bool headless_;
    std::shared_ptr<signin::IPageBridge> page_;
};

}  // namespace quorva::client
