/*
 * Finds sprite names in screen templates that no pack provides. checkSpriteReferences first
 * gathers the names from all packs and art folders into one set, then parses each template and
 * walks it depth first with findMissing. The set has to be complete before the first template is
 * read, since a template may use a sprite of another pack. The search stops at the first problem,
 * and an empty string means there was none.
 */
#include "tools/packer/SpriteCheck.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <set>
#include <vector>

namespace quorva::packer {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::string_view kRef = "@sprite:";

// A missing root gives an empty list, not an error, so packs without a sprites or templates folder
// need no special case.
std::vector<fs::path> filesBelow(const fs::path& root) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(root, ec)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool endsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Does not throw: a file that cannot be opened or parsed gives a discarded value, which the caller
// has to test for.
json readJson(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return json::parse(in, nullptr, false);
}

std::set<std::string> knownSprites(const fs::path& packs, const fs::path& art) {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& pack : fs::directory_iterator(packs, ec)) {
        const fs::path root = pack.path() / "sprites";
        for (const auto& file : filesBelow(root)) {
            const std::string name = fs::relative(file, root).generic_string();
            // A slices file contributes the names listed inside it and not its own name. A
            // discarded or non-array document counts as an empty list here, and entries without a
            // string name are skipped.
            if (endsWith(name, ".slices.json")) {
                const json slices = readJson(file);
                for (const auto& s : slices.is_array() ? slices : json::array()) {
                    if (s.is_object() && s.value("name", json()).is_string()) {
                        names.insert(s["name"].get<std::string>());
                    }
                }
            } else {
                // Other files count whatever their type, by path without the last extension:
                // ui/logo.png gives "ui/logo".
                names.insert(fs::path(name).replace_extension().generic_string());
            }
        }
    }
    // These names start at the sheet folder and leave out the pack, matching the names buildSheets
    // gives its sprites. Two packs with a sheet of the same name therefore share one set of names.
    for (const auto& pack : fs::directory_iterator(art, ec)) {
        for (const auto& sheet : fs::directory_iterator(pack.path(), ec)) {
            for (const auto& file : filesBelow(sheet.path())) {
                if (file.extension() == ".svg") {
                    names.insert(
                        sheet.path().filename().string() + "/" +
                        fs::relative(file, sheet.path()).replace_extension().generic_string());
                }
            }
        }
    }
    return names;
}

// The first sprite named below `node` and missing from `known`, with the element it is on.
bool findMissing(const json& node, const std::string& element, const std::set<std::string>& known,
                 std::string* missing, std::string* where) {
    // The element path is settled before the members are visited, so it holds whatever the order
    // of the keys. An object with a string name extends the path, so "ok" inside "menu" is
    // reported as "menu/ok"; one that also has a class keeps its parent's path.
    if (node.is_object()) {
        const std::string here =
            node.contains("name") && node["name"].is_string() && !node.contains("class")
                ? (element.empty() ? "" : element + "/") + node["name"].get<std::string>()
                : element;
        for (const auto& [key, value] : node.items()) {
            // Covers plain names only. An empty value means no sprite, and a value with the
            // reference prefix falls through to the recursive call below, whose string branch
            // strips the prefix before the lookup.
            if (key == "sprite" && value.is_string() && !value.get<std::string>().empty() &&
                value.get<std::string>().rfind(kRef, 0) != 0 &&
                !known.count(value.get<std::string>())) {
                *missing = value.get<std::string>();
                *where = here;
                return true;
            }
            if (findMissing(value, here, known, missing, where)) {
                return true;
            }
        }
    } else if (node.is_array()) {
        for (const auto& item : node) {
            if (findMissing(item, element, known, missing, where)) {
                return true;
            }
        }
    } else if (node.is_string()) {
        // Reached for strings under any key or in an array, so a reference is found wherever it
        // stands. Only a prefix at the very start counts, and "@sprite:ui/ok" is looked up as
        // "ui/ok".
        const std::string& s = node.get_ref<const std::string&>();
        if (s.rfind(kRef, 0) == 0 && !known.count(s.substr(kRef.size()))) {
            *missing = s.substr(kRef.size());
            *where = element;
            return true;
        }
    }
    return false;
}

}  // namespace

std::string checkSpriteReferences(const fs::path& packs, const fs::path& art) {
    const std::set<std::string> known = knownSprites(packs, art);
    std::error_code ec;
    for (const auto& pack : fs::directory_iterator(packs, ec)) {
        for (const auto& file : filesBelow(pack.path() / "templates")) {
            const json doc = readJson(file);
            // Each file below templates must parse as JSON, whatever its extension; an unreadable
            // one is reported the same way.
            if (doc.is_discarded()) {
                return file.string() + ": not JSON";
            }
            std::string missing, where;
            if (findMissing(doc, "", known, &missing, &where)) {
                return file.string() + ": element " + (where.empty() ? "(root)" : where) +
                       ": sprite '" + missing + "' is in no pack";
            }
        }
    }
    return {};
}

}  // namespace quorva::packer
