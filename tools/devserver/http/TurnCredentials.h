#pragma once

#include <cstdint>
#include <string>

namespace quorva::devserver {

// Time-limited relay credentials of the shared-secret scheme: the user is
// "<expiry>:local" (expiry in Unix seconds), the password the base64
// HMAC-SHA1 of the user under the run's secret.
struct TurnCredentials {
    std::string user;
    std::string password;
};

TurnCredentials turnCredentials(const std::string& secret, std::int64_t expiry);
// Base64 HMAC-SHA1 of `message` under `key`.
std::string hmacSha1Base64(const std::string& key, const std::string& message);

}  // namespace quorva::devserver
