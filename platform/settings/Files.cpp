/*
 * POSIX file helpers for the settings stores: they find the user's data directory, create a
 * private directory, read a file whole and replace one atomically. A writer calls
 * ensurePrivateDirectory before writeFileAtomically, which does not create directories. Failures
 * are reported as false or none, not thrown as I/O exceptions.
 */
#include "platform/settings/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace quorva::settings {

namespace fs = std::filesystem;

namespace {

// The name becomes a single path component. A slash could lead elsewhere, as joining "/a" with
// "/b" gives "/b", and a NUL would cut the path short in system calls.
bool plainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

// write() may take only part of the data: if 4096 of 10000 bytes go out, the loop continues with
// the other 5904. An interrupted call is repeated.
bool writeAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A rename survives a crash for certain only once its directory is flushed. Errors are not
// reported, as the target has already been replaced by then.
void syncDirectory(const fs::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

std::optional<fs::path> userDataDirectory(std::string_view app) {
    if (!plainName(app)) {
        return std::nullopt;
    }
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute()) {
        return fs::path(data) / app;
    }
    if (const char* home = std::getenv("HOME"); home && fs::path(home).is_absolute()) {
        return fs::path(home) / ".local" / "share" / app;
    }
    return std::nullopt;
}

// An existing directory keeps its permissions. Missing parents get the default mode, and only the
// last component is made with 0700.
bool ensurePrivateDirectory(const fs::path& directory) {
    std::error_code ec;
    if (fs::is_directory(directory, ec)) {
        return true;
    }
    if (directory.has_parent_path() && directory.parent_path() != directory &&
        !fs::is_directory(directory.parent_path(), ec)) {
        fs::create_directories(directory.parent_path(), ec);
    }
    // EEXIST is accepted because another process may have made the directory since the check; the
    // final test still refuses a plain file of that name.
    if (::mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST) {
        return false;
    }
    return fs::is_directory(directory, ec);
}

// An empty file gives an empty string, not none. A directory may open, but reading it fails and
// gives none.
std::optional<std::string> readFile(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    std::string content;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        content.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return content;
}

bool writeFileAtomically(const fs::path& path, std::string_view content, unsigned mode) {
    fs::path temp = path;
    temp += ".tmp";
    ::unlink(temp.c_str());
    const int fd =
        ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0) {
        return false;
    }
    // The creation mode is narrowed by the umask; a wider one is never wanted.
    bool ok =
        ::fchmod(fd, static_cast<mode_t>(mode)) == 0 && writeAll(fd, content) && ::fsync(fd) == 0;
    // close() stands first so that it runs even after a failure, and its own error also counts.
    ok = (::close(fd) == 0) && ok;
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    syncDirectory(path.has_parent_path() ? path.parent_path() : fs::path("."));
    return true;
}

}  // namespace quorva::settings
