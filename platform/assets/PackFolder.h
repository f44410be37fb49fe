#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/Asset.h"

namespace quorva::assets {

// Builds a pack from a source folder laid out by kind:
//   templates/  sprites/  audio/  skeletons/  texts/
// An asset's name is its path below the kind folder, '/'-separated, without
// the last extension. A sprite "a/b.png" takes its slices from "a/b.slices.json"
// ([{"name","x","y","w","h"}, ...]). Pictures must decode and slices must lie
// inside them. Returns none with the reason in error.
std::optional<Bytes> packFolder(const std::filesystem::path& folder, std::string* error);

// A sprite made by the packer itself (a sprite sheet), added beside the
// folder's own assets.
struct BuiltSprite {
    std::string name;
    Bytes png;
    std::vector<Slice> slices;
    int scale = 1;
};
std::optional<Bytes> packFolder(const std::filesystem::path& folder, std::vector<BuiltSprite> built,
                                std::string* error);

}  // namespace quorva::assets
