#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorva::common {

// Obfuscation primitives of the obfuscated register. The cipher key is derived
// from a public entry name, so this hides values from casual reading only and
// must never be used to protect secrets.
class Encrypt {
  public:
    using Md5Digest = std::array<std::uint8_t, 16>;

    // MD5 of the text's bytes.
    static Md5Digest MD5Hash(std::string_view text);
    // SHA-1 of the text's bytes in lower-case hexadecimal (40 characters).
    static std::string SHA1Key(std::string_view text);
    // Two-key Triple-DES, ECB, PKCS#7 padding, keyed by MD5Hash(key); Base64.
    static std::string TripleDESC(std::string_view key, std::string_view value);
    // The reverse of TripleDESC; none when `value` is not Base64 of a cipher
    // text made under this key.
    static std::optional<std::string> DeTripleDESC(std::string_view key, std::string_view value);
};

}  // namespace quorva::common
