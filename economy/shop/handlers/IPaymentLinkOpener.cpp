/*
 * Decides by plain text checks whether an address may be opened as a payment page. An empty string
 * is refused, as it matches neither prefix.
 */
#include "economy/shop/handlers/IPaymentLinkOpener.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace quorva::economy {

bool IPaymentLinkOpener::IsOpenable(const std::string& url) {
    const bool printable = std::all_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u > 0x20 && u < 0x7f;
    });
    if (!printable) {
        return false;
    }
    constexpr std::string_view https = "https://";
    constexpr std::string_view http = "http://";
    if (url.starts_with(https)) {
        return url.size() > https.size();
    }
    if (!url.starts_with(http)) {
        return false;
    }
    const std::string_view rest = std::string_view(url).substr(http.size());
    // The host ends at the first slash, question mark or hash: "localhost:8080/pay?x=1" leaves
    // "localhost:8080", and the port is cut off further down.
    std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    // With a user part the real host follows the '@', so "localhost:1@other" would otherwise be
    // cut at the colon and pass as "localhost".
    if (host.find('@') != std::string_view::npos) {
        return false;
    }
    // An IPv6 host has colons of its own, so it is cut after the bracket: "[::1]:8080" gives
    // "[::1]". Without a closing bracket, npos + 1 wraps to 0, the host becomes empty and is
    // refused.
    if (host.starts_with("[")) {
        host = host.substr(0, host.find(']') + 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    static constexpr std::array<std::string_view, 3> kLoopback{"127.0.0.1", "localhost", "[::1]"};
    return std::find(kLoopback.begin(), kLoopback.end(), host) != kLoopback.end();
}

}  // namespace quorva::economy
