#include "common/validation/EmailHelper.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include <idn2.h>

#include "common/validation/Pattern.h"

namespace quorva::common {
namespace {

constexpr auto kConversionLimit = std::chrono::milliseconds{200};
constexpr auto kMatchLimit = std::chrono::milliseconds{250};

// Local part quoted or plain, then an address literal or a host name; \z so
// that nothing, not even a newline, may follow. Letters are listed in both
// cases instead of matching caselessly, which under Unicode would also let
// signs such as KELVIN SIGN pass for ASCII letters.
constexpr std::string_view kAddressForm =
    R"re(\A(?:"(?:.+?)(?<!\\)"@|[0-9A-Za-z](?:\.(?!\.)|[-!#$%&'*+/=?^`{}|~\w])*(?<=[0-9A-Za-z])@))re"
    R"re((?:\[[0-9]{1,3}(?:\.[0-9]{1,3}){3}\]|)re"
    R"re((?:[0-9A-Za-z][-0-9A-Za-z]*\.)+[0-9A-Za-z][-0-9A-Za-z]{0,22}[0-9A-Za-z])\z)re";

bool isAscii(std::string_view s) {
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Replaces the domain by its ASCII form; false with the message on failure.
bool convertDomain(std::string& address, std::string& message) {
    const auto at = address.find('@');
    if (at == std::string::npos || isAscii(std::string_view(address).substr(at + 1))) {
        return true;
    }
    const std::string domain = address.substr(at + 1);
    char* converted = nullptr;
    const auto start = std::chrono::steady_clock::now();
    const int rc =
        idn2_to_ascii_8z(domain.c_str(), &converted, IDN2_NFC_INPUT | IDN2_NONTRANSITIONAL);
    const std::unique_ptr<char, decltype(&idn2_free)> owned(converted, &idn2_free);
    if (std::chrono::steady_clock::now() - start > kConversionLimit) {
        message = "1domain conversion timed out";
        return false;
    }
    if (rc != IDN2_OK || !converted) {
        message = std::string("2") + idn2_strerror(rc);
        return false;
    }
    address.replace(at + 1, std::string::npos, converted);
    return true;
}

}  // namespace

bool EmailHelper::ValidateEmail(std::optional<std::string_view> address, std::string& message) {
    message.clear();
    std::string text(address.value_or(std::string_view()));
    if (isBlank(text)) {
        message = "email should not be empty";
        return false;
    }
    if (!convertDomain(text, message)) {
        return false;
    }
    static const Pattern form(kAddressForm, Pattern::Options::Unicode);
    switch (form.match(text, kMatchLimit)) {
        case Pattern::Result::Match:
            return true;
        case Pattern::Result::NoMatch:
            message = "Invalid Email Address";
            return false;
        case Pattern::Result::LimitExceeded:
            message = "RegexMatchTimeoutException";
            return false;
    }
    return false;
}

}  // namespace quorva::common
