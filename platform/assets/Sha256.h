/*
 * Declares the 32-byte digest type, hashing of raw bytes or text, and conversion to hex.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quorva::assets {

using Digest = std::array<std::uint8_t, 32>;

Digest sha256(std::span<const std::uint8_t> bytes);
Digest sha256(std::string_view text);
// Lower-case hexadecimal.
std::string toHex(const Digest& digest);

}  // namespace quorva::assets
