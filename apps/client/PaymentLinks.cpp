/*
 * Writes the address to the log before acting on it; only the browser route reports back, and
 * there a headless run counts as a successful opening.
 */
#include "apps/client/PaymentLinks.h"

#include "lobby/flow/ISystemBrowser.h"
#include "platform/log/Log.h"

namespace quorva::client {

void PaymentLinks::OpenInPage(const std::string& url) {
    log::info("PaymentLinks:: page window " + url);
    if (!headless_ && page_) {
        page_->call("OpenWindow", {url});
    }
}

bool PaymentLinks::OpenInBrowser(const std::string& url) {
    log::info("PaymentLinks:: browser " + url);
    if (headless_) {
        return true;
    }
    lobby::SystemBrowser browser;
    return browser.Open(url);
}

}  // namespace quorva::client
