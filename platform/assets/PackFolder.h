#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/assets/Asset.h"

namespace quorva::assets {

// Builds a pack from a source folder laid out by kind:
//   templates/  sprites/  audio/  skeletons/  texts/
// An asset's name is its path below the kind folder, '/'-separated, without
// the last extension. A sprite "a/b.png" takes its slices from "a/b.slices.json"
// ([{"name","x","y","w","h"}, ...]). Pictures must decode and slices must lie
// inside them. Returns none with the reason in error.
std::optional<Bytes> packFolder(const std::filesystem::path& folder, std::string* error);

}  // namespace quorva::assets
