/*
 * Signs a user name that carries its own expiry with a shared secret, so a relay holding the same
 * secret can check the password without a list of users.
 */
#include "tools/devserver/http/TurnCredentials.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace quorva::devserver {

std::string hmacSha1Base64(const std::string& key, const std::string& message) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest, &length);
    // Base64 makes 4 characters of every started group of 3 bytes: a 20-byte SHA-1 digest gives 4
    // * ((20 + 2) / 3) = 28. The closing NUL of EVP_EncodeBlock lands on the string's own
    // terminator.
    std::string encoded(4 * ((length + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()), digest,
                                        static_cast<int>(length));
    encoded.resize(static_cast<std::size_t>(written));
    return encoded;
}

TurnCredentials turnCredentials(const std::string& secret, std::int64_t expiry) {
    TurnCredentials credentials;
    credentials.user = std::to_string(expiry) + ":local";
    credentials.password = hmacSha1Base64(secret, credentials.user);
    return credentials;
}

}  // namespace quorva::devserver
