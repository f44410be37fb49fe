#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/assets/Sha256.h"

namespace quorva::assets {

// Layout of a pack file (all integers little-endian):
//   "QPK1" | SHA-256 of everything after it | u32 manifest size |
//   manifest (UTF-8 JSON) | data
// The manifest lists each asset's name, kind, format, offset and size in the
// data, and a sprite's slices.
inline constexpr char kPackMagic[4] = {'Q', 'P', 'K', '1'};
inline constexpr std::size_t kPackHeaderSize = 4 + 32 + 4;

struct PackEntry {
    std::string name;
    AssetKind kind = AssetKind::Text;
    std::string format;
    std::size_t offset = 0;
    std::size_t size = 0;
    std::vector<Slice> slices;
    int scale = 1;  // sprites: picture pixels per reference pixel
};

// Reads a slice's optional "border" ([left, bottom, right, top]) and "pivot"
// ([x, y]) fields; false when present and malformed or when the border does
// not fit inside the slice.
bool readSliceExtras(const nlohmann::json& s, Slice* slice);

struct ParsedPack {
    Digest digest{};
    std::vector<PackEntry> entries;
    // Offset of the data section in the file.
    std::size_t dataOffset = 0;
};

// Checks the digest and the manifest; every entry lies inside the data.
std::optional<ParsedPack> parsePack(std::span<const std::uint8_t> file, std::string* error);

// Collects assets and writes a pack file.
class PackWriter {
  public:
    // False (and nothing added) when the name is empty or already taken.
    bool add(std::string name, AssetKind kind, Bytes bytes, std::string format = {},
             std::vector<Slice> slices = {}, int scale = 1);
    std::size_t size() const { return entries_.size(); }
    Bytes finish() const;

  private:
    std::vector<PackEntry> entries_;
    Bytes data_;
};

}  // namespace quorva::assets
