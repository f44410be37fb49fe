#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "lobby/flow/ISystemBrowser.h"
#include "platform/log/Log.h"

namespace quorva::lobby {
namespace {

pid_t waitFor(pid_t pid, int& status) {
    pid_t done = 0;
    do {
        done = waitpid(pid, &status, 0);
    } while (done < 0 && errno == EINTR);
    return done;
}

// The errno the opener's exec failed with, or 0 once the pipe closes without one.
int execError(int fd) {
    int error = 0;
    ssize_t got = 0;
    do {
        got = read(fd, &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    return got == static_cast<ssize_t>(sizeof error) ? error : 0;
}

}  // namespace

bool SystemBrowser::IsSafeWebAddress(const std::string& url) {
    const bool web = url.starts_with("https://") || url.starts_with("http://");
    return web && std::all_of(url.begin(), url.end(), [](char c) {
               const auto u = static_cast<unsigned char>(c);
               return u > 0x20 && u < 0x7f;
           });
}

// Starts the opener as a grandchild: the child forks it and ends at once, so the opener is
// never our child and leaves no zombie, and the child is collected here. A close-on-exec pipe
// carries back an exec failure.
bool SystemBrowser::Open(const std::string& url) {
    if (!IsSafeWebAddress(url)) {
        log::warning("SystemBrowser:: not a web address, not opened");
        return false;
    }
    std::string program = "xdg-open";
    std::string address = url;
    std::vector<char*> argv{program.data(), address.data(), nullptr};
    int pipeFds[2] = {-1, -1};
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        log::warning("SystemBrowser:: no pipe for the desktop opener");
        return false;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        const pid_t opener = fork();
        if (opener == 0) {
            execvp(argv[0], argv.data());
            const int error = errno;
            [[maybe_unused]] const ssize_t written = write(pipeFds[1], &error, sizeof error);
            _exit(127);
        }
        _exit(opener < 0 ? 1 : 0);
    }
    close(pipeFds[1]);
    int status = 0;
    const bool forked = child > 0 && waitFor(child, status) == child && WIFEXITED(status) &&
                        WEXITSTATUS(status) == 0;
    const int error = forked ? execError(pipeFds[0]) : 0;
    close(pipeFds[0]);
    if (!forked || error != 0) {
        log::warning("SystemBrowser:: no desktop opener");
        return false;
    }
    return true;
}

}  // namespace quorva::lobby
