/*
 * Builds PNG sprite sheets with their slices from the subfolders of an art folder, once for each
 * entry of kSheetScales. buildSheets reads the drawn sizes once and each folder's description
 * once, then hands both to makeSheet, which measures and rasterises the SVGs, scales their extras
 * to match, packs them and appends the results to one vector shared by the whole run. The first
 * error ends the build: helpers return false with the reason in error, and buildSheets then gives
 * back nothing rather than a partial list.
 */
#include "tools/packer/ArtSheets.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>

#include "platform/assets/PackFormat.h"
#include "tools/packer/SheetPacker.h"
#include "tools/packer/SvgRaster.h"

namespace quorva::packer {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using DrawnSizes = std::map<std::string, SvgSize>;

constexpr const char* kDescription = "sprites.json";
constexpr const char* kSizes = "sizes.json";
// Densities are kept to steps of this fraction, so a size measured a pixel apart makes the
// same picture.
constexpr double kDensityStep = 8;
// Reference pixels from which a picture is packed alone (a backdrop, a large emblem).
constexpr long long kOwnSheetPixels = 512 * 512;

// The result is false in every case, so a caller can report and return in one statement. A null
// error pointer just drops the text.
bool fail(std::string* error, std::string text) {
    if (error) {
        *error = std::move(text);
    }
    return false;
}

bool readFile(const fs::path& path, assets::Bytes* out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// A folder that cannot be opened gives an empty list, because the iterator takes an error code.
// The extension match is case-sensitive.
std::vector<fs::path> svgFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".svg") {
            files.push_back(entry.path());
        }
    }
    // Directory order is unspecified, and the order of the files decides ties in the packing and
    // the order of the slices, so sorting keeps the output repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

// A JSON object from a file beside the art; an empty one when there is no such file.
bool readObject(const fs::path& file, const char* of, json* out, std::string* error) {
    if (!fs::exists(file)) {
        *out = json::object();
        return true;
    }
    assets::Bytes bytes;
    if (!readFile(file, &bytes)) {
        return fail(error, "cannot read " + file.string());
    }
    *out = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    // Parsing runs without exceptions and yields a discarded value on bad syntax. That value is
    // not an object either, so this one test catches both malformed JSON and a wrong top-level
    // type.
    if (!out->is_object()) {
        return fail(error, file.string() + ": not an object of " + of);
    }
    return true;
}

// The sprite description of a sheet folder: sprite name below the sheet -> its extras.
bool readDescription(const fs::path& folder, json* out, std::string* error) {
    return readObject(folder / kDescription, "sprites", out, error);
}

// The art's drawn sizes: sprite name -> the largest [width, height] it is drawn at.
bool readSizes(const fs::path& art, DrawnSizes* out, std::string* error) {
    const fs::path file = art / kSizes;
    json sizes;
    if (!readObject(file, "sprite sizes", &sizes, error)) {
        return false;
    }
    for (const auto& [name, size] : sizes.items()) {
        // The tests run in this order because indexing needs an array of two and get<double>()
        // throws on a value that is not a number.
        if (!size.is_array() || size.size() != 2 || !size[0].is_number() || !size[1].is_number() ||
            !(size[0].get<double>() > 0) || !(size[1].get<double>() > 0) ||
            size[0].get<double>() > image::kMaxSide || size[1].get<double>() > image::kMaxSide) {
            return fail(error, file.string() + ": sprite " + name + " has no [width, height]");
        }
        // An entry left behind after its picture was renamed or removed fails the build here. The
        // key "icons/ok" needs the file icons/ok.svg below the art folder.
        if (!fs::is_regular_file(art / (name + ".svg"))) {
            return fail(error, file.string() + ": no picture for sprite " + name);
        }
        (*out)[name] = {size[0].get<double>(), size[1].get<double>()};
    }
    return true;
}

// Picture pixels per reference pixel that draw the sprite at its largest size without steps:
// at least the sheet's scale.
double densityFor(const SvgSize& own, const DrawnSizes& sizes, const std::string& name, int scale) {
    // The axis that grows more decides, and a sprite drawn smaller than its SVG stays at 1. For an
    // SVG of 100x50 drawn at 130x60, grow is 1.3: at scale 1 that is 10.4 steps, rounded up to 11,
    // so 1.375; at scale 2 it is 20.8, so 21 steps and 2.625. The small subtraction keeps rounding
    // noise from pushing an exact step up to the next one.
    double grow = 1;
    if (const auto it = sizes.find(name); it != sizes.end()) {
        grow = std::max({1.0, it->second.width / own.width, it->second.height / own.height});
    }
    return std::ceil(grow * scale * kDensityStep - 1e-9) / kDensityStep;
}

// Makes the sheets of one folder at one scale. Some may already be in out when a later one fails,
// so the caller has to discard out on false.
bool makeSheet(const fs::path& folder, const std::string& sheet, int scale,
               const std::vector<fs::path>& files, const json& described, const DrawnSizes& sizes,
               std::vector<assets::BuiltSprite>* out, std::string* error) {
    std::vector<SheetPiece> pieces;
    for (const auto& file : files) {
        // The path is taken below the sheet folder, so icons/nav/back.svg in the sheet icons has
        // the local name "nav/back" and the full name "icons/nav/back". The description is keyed
        // by the local name, the drawn sizes by the full one.
        const std::string local = fs::relative(file, folder).replace_extension().generic_string();
        const std::string name = sheet + "/" + local;
        assets::Bytes svg;
        if (!readFile(file, &svg)) {
            return fail(error, "cannot read " + file.string());
        }
        std::string why;
        const auto own = svgSize(svg, &why);
        if (!own) {
            return fail(error, file.string() + ": " + why);
        }
        const double density = densityFor(*own, sizes, name, scale);
        auto picture = rasteriseSvg(svg, density, &why);
        if (!picture) {
            return fail(error, file.string() + ": " + why);
        }
        // Extras are checked in reference pixels, then scaled with the picture.
        assets::Slice slice{name,
                            {0, 0, static_cast<int>(std::ceil(own->width - 1e-6)),
                             static_cast<int>(std::ceil(own->height - 1e-6))},
                            {},
                            {}};
        if (const auto it = described.find(local); it != described.end()) {
            if (!it->is_object() || !assets::readSliceExtras(*it, &slice)) {
                return fail(error, (folder / kDescription).string() + ": sprite " + local +
                                       " has a malformed border or pivot");
            }
        }
        const assets::Border& b = slice.border;
        // Borders follow the sprite's own density, not the sheet's scale, or they would not line
        // up with an enlarged picture. A border of 5 at density 1.375 is 6.875 and becomes 7
        // pixels.
        const auto px = [density](int v) { return static_cast<int>(std::lround(v * density)); };
        // A density equal to the scale is stored as 0, which SheetPiece defines as the sheet's
        // scale. Comparing with == is exact here because densities are multiples of one eighth.
        pieces.push_back({slice.name,
                          std::move(*picture),
                          {px(b.left), px(b.bottom), px(b.right), px(b.top)},
                          slice.pivot,
                          density == scale ? 0.0F : static_cast<float>(density)});
    }
    // The reverse check: each described sprite must have become a piece, so a misspelt or outdated
    // key stops the build instead of being ignored.
    for (const auto& item : described.items()) {
        const std::string name = item.key();
        const std::string full = sheet + "/" + name;
        if (std::none_of(pieces.begin(), pieces.end(),
                         [&full](const SheetPiece& p) { return p.name == full; })) {
            return fail(error,
                        (folder / kDescription).string() + ": no picture for sprite " + name);
        }
    }
    // A large picture makes a sheet of its own: a screen that shows only the small ones
    // beside it does not upload it with them.
    std::vector<std::vector<SheetPiece>> sheets(1);
    // names and sheets run in parallel: index 0 is the shared sheet of small pictures, and each
    // large picture adds one entry to both.
    std::vector<std::string> names{sheetAssetName(sheet, scale)};
    for (auto& piece : pieces) {
        const long long pixels = static_cast<long long>(piece.picture.width) * piece.picture.height;
        // The limit grows with the square of the scale, 262144 pixels at 1x and 1048576 at 2x. It
        // applies to the rasterised size, so a 400x400 SVG drawn at 600x600 has 360000 pixels at
        // 1x and gets its own sheet.
        if (pixels >= kOwnSheetPixels * scale * scale) {
            // The name has to be read before the piece is moved into its sheet.
            names.push_back(sheetAssetName(piece.name, scale));
            sheets.push_back({});
            sheets.back().push_back(std::move(piece));
        } else {
            sheets.front().push_back(std::move(piece));
        }
    }
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        // The shared sheet stays empty when all pictures are large, and packSheet treats an empty
        // list as an error.
        if (sheets[i].empty()) {
            continue;
        }
        std::string why;
        auto packed = packSheet(sheets[i], &why);
        if (!packed) {
            return fail(error, folder.string() + ": " + why);
        }
        out->push_back(
            {names[i], image::encodePng(packed->picture), std::move(packed->slices), scale});
    }
    return true;
}

}  // namespace

std::string sheetAssetName(const std::string& sheet, int scale) {
    return "sheets/" + sheet + "@" + std::to_string(scale) + "x";
}

std::optional<std::vector<assets::BuiltSprite>> buildSheets(const fs::path& art,
                                                            std::string* error) {
    std::error_code ec;
    if (!fs::is_directory(art, ec)) {
        fail(error, art.string() + " is not a folder");
        return std::nullopt;
    }
    std::vector<fs::path> folders;
    for (const auto& child : fs::directory_iterator(art, ec)) {
        if (child.is_directory()) {
            folders.push_back(child.path());
        }
    }
    std::sort(folders.begin(), folders.end());
    DrawnSizes sizes;
    if (!readSizes(art, &sizes, error)) {
        return std::nullopt;
    }
    std::vector<assets::BuiltSprite> out;
    for (const auto& folder : folders) {
        const std::vector<fs::path> files = svgFiles(folder);
        // A folder without SVGs makes no sheet, and its description is not read.
        if (files.empty()) {
            continue;
        }
        json described;
        if (!readDescription(folder, &described, error)) {
            return std::nullopt;
        }
        const std::string sheet = folder.filename().string();
        for (const int scale : kSheetScales) {
            if (!makeSheet(folder, sheet, scale, files, described, sizes, &out, error)) {
                return std::nullopt;
            }
        }
    }
    return out;
}

}  // namespace quorva::packer
