#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/image/Image.h"

namespace quorva::packer {

struct SheetPiece {
    std::string name;
    image::Image picture;
    assets::Border border;
    assets::Pivot pivot;
    float density = 0;  // picture pixels per reference pixel; 0: the sheet's scale
};

struct Sheet {
    image::Image picture;
    std::vector<assets::Slice> slices;  // in the order of the pieces given
};

// Packs pictures into one sheet in shelves, tallest first, a power of two wide (a single
// picture: as wide as it). Each piece keeps a gap around it filled with copies of its edge
// pixels, so filtering at its border never reads a neighbour. None when the sheet would
// exceed image::kMaxSide.
std::optional<Sheet> packSheet(const std::vector<SheetPiece>& pieces, std::string* error);

}  // namespace quorva::packer
