/*
 * Draws 16 random bytes, stamps the version and variant bits into them and prints them as
 * hexadecimal text.
 */
#include "platform/settings/Guid.h"

#include <openssl/rand.h>

#include <array>
#include <cstdint>
#include <random>

namespace quorva::settings {

std::string newRandomGuid() {
    std::array<std::uint8_t, 16> raw{};
    if (RAND_bytes(raw.data(), static_cast<int>(raw.size())) != 1) {
        // The kernel's generator, through the standard library.
        std::random_device device;
        for (auto& byte : raw) {
            byte = static_cast<std::uint8_t>(device());
        }
    }
    // Byte 6 gets version 4 in its high half, so 0xab becomes 0x4b; byte 8 gets the variant bits
    // 10 on top, so 0x3c becomes 0xbc.
    raw[6] = static_cast<std::uint8_t>((raw[6] & 0x0f) | 0x40);
    raw[8] = static_cast<std::uint8_t>((raw[8] & 0x3f) | 0x80);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text.push_back('-');
        }
        text.push_back(kDigits[raw[i] >> 4]);
        text.push_back(kDigits[raw[i] & 0x0f]);
    }
    return text;
}

}  // namespace quorva::settings
