#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <vector>

#include "lobby/flow/ISystemBrowser.h"
#include "platform/log/Log.h"

extern char** environ;

namespace quorva::lobby {

bool SystemBrowser::IsSafeWebAddress(const std::string& url) {
    const bool web = url.starts_with("https://") || url.starts_with("http://");
    return web && std::all_of(url.begin(), url.end(), [](char c) {
               const auto u = static_cast<unsigned char>(c);
               return u > 0x20 && u < 0x7f;
           });
}

bool SystemBrowser::Open(const std::string& url) {
    if (!IsSafeWebAddress(url)) {
        log::warning("SystemBrowser:: not a web address, not opened");
        return false;
    }
    std::string program = "xdg-open";
    std::string address = url;
    std::vector<char*> argv{program.data(), address.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        log::warning("SystemBrowser:: no desktop opener");
        return false;
    }
    // The opener hands the address on and ends at once; collect it without waiting.
    int status = 0;
    waitpid(pid, &status, WNOHANG);
    return true;
}

}  // namespace quorva::lobby
