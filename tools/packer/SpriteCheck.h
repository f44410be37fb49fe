#pragma once

#include <filesystem>
#include <string>

namespace quorva::packer {

// Checks that every sprite a screen template names ("sprite" values and
// "@sprite:" references) is made by some pack: a picture under a pack's
// sprites/, one of its slices, or an SVG of the art folders
// (<art>/<pack>/<sheet>/<name>.svg gives "<sheet>/<name>"). Empty when all are
// found; otherwise names the template file and element of the first missing one.
std::string checkSpriteReferences(const std::filesystem::path& packs,
                                  const std::filesystem::path& art);

}  // namespace quorva::packer
