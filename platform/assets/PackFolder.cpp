/*
 * Turns a source folder into the bytes of one pack. packFolder first refuses unknown top-level
 * entries, then walks the kind folders and passes each file to addFile, which reads it, checks
 * pictures and their slices, and gives it to a shared PackWriter. Sprites built by the caller join
 * last, and finish() produces the result. The first failure ends the run with its reason, so a
 * partial pack is not returned.
 */
#include "platform/assets/PackFolder.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/assets/PackFormat.h"

namespace quorva::assets {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Serves both as the list of permitted top-level names and as the order in which kinds enter the
// pack.
constexpr std::array<std::pair<const char*, AssetKind>, 5> kFolders{{
    {"templates", AssetKind::Template},
    {"sprites", AssetKind::Sprite},
    {"audio", AssetKind::Audio},
    {"skeletons", AssetKind::Skeleton},
    {"texts", AssetKind::Text},
}};

// Takes the place of the picture's extension, so "b.png" leads to "b.slices.json".
constexpr const char* kSliceSuffix = ".slices.json";

// The size test comes first because the subtraction would wrap around for a tail longer than s.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool readFile(const fs::path& path, Bytes* out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Returns false in every case so that callers can report and leave in one statement; a null error
// drops the text.
bool fail(std::string* error, std::string text) {
    if (error) {
        *error = std::move(text);
    }
    return false;
}

bool readSlices(const fs::path& file, const image::Image& picture, std::vector<Slice>* out,
                std::string* error) {
    Bytes bytes;
    if (!readFile(file, &bytes)) {
        return fail(error, "cannot read " + file.string());
    }
    // The last argument turns off parse exceptions; broken JSON then yields a discarded value,
    // which the array test refuses as well.
    const auto list = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!list.is_array()) {
        return fail(error, file.string() + ": not a list of slices");
    }
    for (const auto& s : list) {
        // value() needs an object, hence the order; a missing name becomes null and fails like a
        // name of the wrong type.
        if (!s.is_object() || !s.value("name", json()).is_string()) {
            return fail(error, file.string() + ": slice without a name");
        }
        Slice slice{s["name"].get<std::string>(), {}, {}, {}};
        int* fields[] = {&slice.rect.x, &slice.rect.y, &slice.rect.width, &slice.rect.height};
        const char* keys[] = {"x", "y", "w", "h"};
        for (int i = 0; i < 4; ++i) {
            const auto& v = s.value(keys[i], json());
            // The range is checked on the 64-bit value, before narrowing to int could change it.
            if (!v.is_number_integer() || v.get<std::int64_t>() < 0 ||
                v.get<std::int64_t>() > image::kMaxSide) {
                return fail(error, file.string() + ": slice " + slice.name + " malformed");
            }
            *fields[i] = v.get<int>();
        }
        // The rectangle must be filled in by now, since the border is measured against it.
        if (!readSliceExtras(s, &slice)) {
            return fail(error,
                        file.string() + ": slice " + slice.name + " border or pivot malformed");
        }
        const Rect& r = slice.rect;
        // Touching the edge is allowed: in a picture 64 wide, x 48 with width 16 fits and width 17
        // does not.
        if (r.width == 0 || r.height == 0 || r.x + r.width > picture.width ||
            r.y + r.height > picture.height) {
            return fail(error, file.string() + ": slice " + slice.name + " outside the picture");
        }
        out->push_back(std::move(slice));
    }
    return true;
}

bool addFile(PackWriter& writer, const fs::path& root, const fs::path& file, AssetKind kind,
             std::string* error) {
    const std::string fileName = file.filename().string();
    // A slice list is read together with its picture; returning true skips it without making it an
    // asset of its own.
    if (kind == AssetKind::Sprite && endsWith(fileName, kSliceSuffix)) {
        return true;
    }
    fs::path relative = fs::relative(file, root);
    // The format must be taken before replace_extension() strips it. Below sprites/, "ui/a.b.png"
    // gives the format "png" and the name "ui/a.b".
    const std::string format =
        relative.has_extension() ? relative.extension().string().substr(1) : "";
    const std::string name = relative.replace_extension().generic_string();
    Bytes bytes;
    if (!readFile(file, &bytes)) {
        return fail(error, "cannot read " + file.string());
    }
    std::vector<Slice> slices;
    if (kind == AssetKind::Sprite) {
        std::string why;
        // Decoding only proves the picture readable and gives its size for the slice check; the
        // file's original bytes are what gets packed.
        auto picture = image::decodePng(bytes, &why);
        if (!picture) {
            return fail(error, file.string() + ": " + why);
        }
        fs::path sliceFile = file;
        sliceFile.replace_extension(kSliceSuffix);
        if (fs::exists(sliceFile) && !readSlices(sliceFile, *picture, &slices, error)) {
            return false;
        }
    }
    // Names are unique across kinds, so "texts/a.txt" and "audio/a.ogg" clash.
    if (!writer.add(name, kind, std::move(bytes), format, std::move(slices))) {
        return fail(error, "the name " + name + " is used twice");
    }
    return true;
}

}  // namespace

std::optional<Bytes> packFolder(const fs::path& folder, std::string* error) {
    return packFolder(folder, {}, error);
}

std::optional<Bytes> packFolder(const fs::path& folder, std::vector<BuiltSprite> built,
                                std::string* error) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        fail(error, folder.string() + " is not a folder");
        return std::nullopt;
    }
    // Plain files count too: a stray note beside the kind folders stops the build.
    for (const auto& child : fs::directory_iterator(folder, ec)) {
        const auto name = child.path().filename().string();
        const bool known = std::any_of(kFolders.begin(), kFolders.end(),
                                       [&](const auto& f) { return name == f.first; });
        if (!known) {
            fail(error, "unknown entry " + child.path().string());
            return std::nullopt;
        }
    }
    PackWriter writer;
    for (const auto& [sub, kind] : kFolders) {
        const fs::path root = folder / sub;
        if (!fs::is_directory(root, ec)) {
            continue;
        }
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(root, ec)) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
        // Directory iteration has no defined order; sorting lets the same files give the same
        // pack, and so the same digest.
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            if (!addFile(writer, root, file, kind, error)) {
                return std::nullopt;
            }
        }
    }
    for (auto& sprite : built) {
        // Copied for the error text, because the original is moved into add() even when add()
        // refuses it.
        const std::string name = sprite.name;
        if (!writer.add(std::move(sprite.name), AssetKind::Sprite, std::move(sprite.png), "png",
                        std::move(sprite.slices), sprite.scale)) {
            fail(error, "the name " + name + " is used twice");
            return std::nullopt;
        }
    }
    return writer.finish();
}

}  // namespace quorva::assets
