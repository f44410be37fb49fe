#include "tools/packer/ArtSheets.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/assets/PackFormat.h"
#include "tools/packer/SheetPacker.h"
#include "tools/packer/SvgRaster.h"

namespace quorva::packer {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kDescription = "sprites.json";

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

std::vector<fs::path> svgFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".svg") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The sprite description of a sheet folder: sprite name below the sheet -> its extras.
bool readDescription(const fs::path& folder, json* out, std::string* error) {
    const fs::path file = folder / kDescription;
    if (!fs::exists(file)) {
        *out = json::object();
        return true;
    }
    assets::Bytes bytes;
    if (!readFile(file, &bytes)) {
        return fail(error, "cannot read " + file.string());
    }
    *out = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!out->is_object()) {
        return fail(error, file.string() + ": not an object of sprites");
    }
    return true;
}

bool makeSheet(const fs::path& folder, const std::string& sheet, int scale,
               const std::vector<fs::path>& files, const json& described,
               std::vector<assets::BuiltSprite>* out, std::string* error) {
    std::vector<SheetPiece> pieces;
    for (const auto& file : files) {
        const std::string local = fs::relative(file, folder).replace_extension().generic_string();
        assets::Bytes svg;
        if (!readFile(file, &svg)) {
            return fail(error, "cannot read " + file.string());
        }
        std::string why;
        auto picture = rasteriseSvg(svg, scale, &why);
        if (!picture) {
            return fail(error, file.string() + ": " + why);
        }
        // Extras are checked in reference pixels, then scaled with the picture.
        assets::Slice slice{
            sheet + "/" + local, {0, 0, picture->width / scale, picture->height / scale}, {}, {}};
        if (const auto it = described.find(local); it != described.end()) {
            if (!it->is_object() || !assets::readSliceExtras(*it, &slice)) {
                return fail(error, (folder / kDescription).string() + ": sprite " + local +
                                       " has a malformed border or pivot");
            }
        }
        const assets::Border& b = slice.border;
        pieces.push_back({slice.name,
                          std::move(*picture),
                          {b.left * scale, b.bottom * scale, b.right * scale, b.top * scale},
                          slice.pivot});
    }
    for (const auto& item : described.items()) {
        const std::string name = item.key();
        const std::string full = sheet + "/" + name;
        if (std::none_of(pieces.begin(), pieces.end(),
                         [&full](const SheetPiece& p) { return p.name == full; })) {
            return fail(error,
                        (folder / kDescription).string() + ": no picture for sprite " + name);
        }
    }
    std::string why;
    auto packed = packSheet(pieces, &why);
    if (!packed) {
        return fail(error, folder.string() + ": " + why);
    }
    out->push_back({sheetAssetName(sheet, scale), image::encodePng(packed->picture),
                    std::move(packed->slices), scale});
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
    std::vector<assets::BuiltSprite> out;
    for (const auto& folder : folders) {
        const std::vector<fs::path> files = svgFiles(folder);
        if (files.empty()) {
            continue;
        }
        json described;
        if (!readDescription(folder, &described, error)) {
            return std::nullopt;
        }
        const std::string sheet = folder.filename().string();
        for (const int scale : kSheetScales) {
            if (!makeSheet(folder, sheet, scale, files, described, &out, error)) {
                return std::nullopt;
            }
        }
    }
    return out;
}

}  // namespace quorva::packer
