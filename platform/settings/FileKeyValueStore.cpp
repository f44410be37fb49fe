/*
 * Holds text entries in memory and mirrors them to one JSON file. The constructor loads the file;
 * get and keys read only entries_, while set and remove alter it and go through changed, which
 * marks the store dirty and saves at once. A failed save leaves dirty_ set, so the next change or
 * explicit save writes the whole map again.
 */
#include "platform/settings/FileKeyValueStore.h"

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/settings/Files.h"

namespace quorva::settings {

FileKeyValueStore::FileKeyValueStore(std::filesystem::path path) : path_(std::move(path)) {
    load();
}

std::optional<std::string> FileKeyValueStore::get(std::string_view name) const {
    auto it = entries_.find(name);
    if (it == entries_.end()) {
        return std::nullopt;
    }
    return it->second;
}

// Setting the value already held writes nothing, even if an earlier save failed; save() is the way
// to retry then.
void FileKeyValueStore::set(std::string_view name, std::string_view value) {
    auto it = entries_.find(name);
    if (it != entries_.end() && it->second == value) {
        return;
    }
    entries_.insert_or_assign(std::string(name), std::string(value));
    changed();
}

void FileKeyValueStore::remove(std::string_view name) {
    auto it = entries_.find(name);
    if (it == entries_.end()) {
        return;
    }
    entries_.erase(it);
    changed();
}

std::vector<std::string> FileKeyValueStore::keys() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const auto& [name, value] : entries_) {
        names.push_back(name);
    }
    return names;
}

bool FileKeyValueStore::save() {
    if (!dirty_) {
        return true;
    }
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [name, value] : entries_) {
        object[name] = value;
    }
    // Invalid UTF-8 is replaced rather than failing the whole write.
    const std::string text = object.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
    if (!ensurePrivateDirectory(path_.parent_path()) || !writeFileAtomically(path_, text)) {
        log::warning("FileKeyValueStore::save cannot write " + path_.string());
        return false;
    }
    dirty_ = false;
    return true;
}

void FileKeyValueStore::load() {
    const auto text = readFile(path_);
    if (!text) {
        return;
    }
    // With exceptions off, bad JSON gives a discarded value, which is no object and so takes the
    // same path as a file holding an array.
    const auto object = nlohmann::json::parse(*text, nullptr, false);
    if (!object.is_object()) {
        log::warning("FileKeyValueStore::load unreadable settings, starting empty: " +
                     path_.string());
        return;
    }
    for (const auto& [name, value] : object.items()) {
        // Entries such as 5 or true are skipped, so the next write drops them from the file.
        if (value.is_string()) {
            entries_.emplace(name, value.get<std::string>());
        }
    }
}

void FileKeyValueStore::changed() {
    dirty_ = true;
    save();
}

}  // namespace quorva::settings
