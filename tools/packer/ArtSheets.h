#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/PackFolder.h"

namespace quorva::packer {

// Reference resolution and its double: every sheet is made at both.
inline constexpr int kSheetScales[] = {1, 2};

// The pack asset holding a sheet (or a sprite packed alone) at a scale: "sheets/<sheet>@<scale>x".
std::string sheetAssetName(const std::string& sheet, int scale);

// Rasterises an art folder into sprite sheets. Each folder below `art` is one
// sheet; its SVG files become the sheet's sprites, named "<sheet>/<path>"
// (path below the sheet folder, without ".svg"). A "sprites.json" beside them
// gives sprites their nine-slice borders and pivots in reference pixels:
//   {"button": {"border": [left, bottom, right, top], "pivot": [x, y]}}
// A "sizes.json" in `art` gives the largest size each sprite is drawn at on a 1280x720 screen
// ({"sheet/button": [width, height]}, screen pixels): a sprite drawn larger than its SVG is
// rasterised at that size in the 1x sheet and at twice it in the 2x sheet, its slice carrying
// its own density. A sprite of at least 512x512 reference pixels (a backdrop) is packed alone,
// as the sheet "sheets/<sprite name>@<scale>x", so screens that show only the small sprites
// of its folder do not upload it.
// None, naming the file, when an SVG does not parse or is too large, or the
// sprite description or a size is wrong.
std::optional<std::vector<assets::BuiltSprite>> buildSheets(const std::filesystem::path& art,
                                                            std::string* error);

}  // namespace quorva::packer
