#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quorva::settings {

// The per-user data directory of the application: $XDG_DATA_HOME/<app> when
// that variable holds an absolute path, else $HOME/.local/share/<app>; none
// when neither is known or `app` is not a plain folder name.
std::optional<std::filesystem::path> userDataDirectory(std::string_view app);

// Creates the directory and its parents; a directory made here is private to
// the user (0700). False when it cannot be made.
bool ensurePrivateDirectory(const std::filesystem::path& directory);

// The whole file; none when it is missing or unreadable.
std::optional<std::string> readFile(const std::filesystem::path& path);

// Replaces the file so that a reader, or the file after a crash, sees either
// the old or the new content, never a part: writes a temporary file beside
// it with `mode`, flushes it to the disk, renames it over the target and
// flushes the directory. False, with the target untouched, on any failure.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view content,
                         unsigned mode = 0600);

}  // namespace quorva::settings
