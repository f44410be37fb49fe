/*
 * Runs coturn as a child process on loopback. start() chains launch(), which picks a port and a
 * secret, makes a private folder and forks, with listening(), which polls until the child answers
 * over both TCP and UDP. The child's pid and the folder are what stop() undoes, and failed starts
 * and the destructor go through it as well. A process-wide set of started relays, guarded by one
 * mutex, lets stopAll() reach them, while removeStale() clears folders left behind by runs that
 * never got to stop().
 */
#include "tools/devserver/turn/TurnRelay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/rand.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <deque>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace quorva::devserver {
namespace {

constexpr const char* kBinary = "/usr/bin/turnserver";

// Each byte gives two digits, high half first: 0xA7 becomes "a7", so randomHex(16) is 32
// characters long.
std::string randomHex(int bytes) {
    std::vector<unsigned char> raw(static_cast<std::size_t>(bytes));
    RAND_bytes(raw.data(), bytes);
    static const char* digits = "0123456789abcdef";
    std::string text;
    for (unsigned char b : raw) {
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

// A port nobody holds right now on 127.0.0.1, for UDP and for TCP alike:
// coturn listens on both, and the start waits for both listeners.
int freePort() {
    // Binding UDP to port 0 lets the kernel choose, getsockname() writes the choice into `at`, and
    // TCP then tries the same number. If TCP cannot have it, both sockets are closed and another
    // number is drawn, up to 20 times; 0 means none was found.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const int udp = socket(AF_INET, SOCK_DGRAM, 0);
        const int tcp = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof at;
        int port = 0;
        if (bind(udp, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0 &&
            getsockname(udp, reinterpret_cast<sockaddr*>(&at), &length) == 0 &&
            bind(tcp, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0) {
            port = ntohs(at.sin_port);
        }
        close(tcp);
        close(udp);
        if (port != 0) {
            return port;
        }
    }
    return 0;
}

bool accepts(int port) {
    const int sock = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(static_cast<std::uint16_t>(port));
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = connect(sock, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0;
    close(sock);
    return ok;
}

// Whether coturn answers a STUN binding request on its UDP port. Its UDP
// listeners come up after the TCP one, and an allocation sent in between is
// refused by the kernel, which a call's ICE agent takes as a dead relay.
bool answersOverUdp(int port) {
    const int sock = socket(AF_INET, SOCK_DGRAM, 0);
    if (sock < 0) {
        return false;
    }
    // 20 milliseconds, so a missing reply holds up the polling loop in listening() only briefly
    // before it asks again.
    timeval wait{0, 20000};
    setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(static_cast<std::uint16_t>(port));
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Binding request: type 1, no attributes, the magic cookie, a transaction id.
    unsigned char request[20] = {0x00, 0x01, 0x00, 0x00, 0x21, 0x12, 0xA4, 0x42};
    RAND_bytes(request + 8, 12);
    unsigned char reply[512];
    bool ok = false;
    // Connecting a UDP socket limits recv() to this peer and lets a refused packet come back as an
    // error rather than a wait.
    if (connect(sock, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0 &&
        send(sock, request, sizeof request, 0) == static_cast<ssize_t>(sizeof request)) {
        const ssize_t got = recv(sock, reply, sizeof reply, 0);
        // A binding success (0x0101) for this transaction.
        ok = got >= 20 && reply[0] == 0x01 && reply[1] == 0x01 &&
             std::equal(request + 4, request + 20, reply + 4);
    }
    close(sock);
    return ok;
}

// launch() names its folders with this prefix and removeStale() recognises them by it, so the two
// have to agree.
constexpr const char* kFolderPrefix = "quorva-turn-";

std::mutex& runningMutex() {
    static std::mutex m;
    return m;
}

// Raw pointers, inserted by launch() and erased by stop(). The destructor calls stop(), so no
// entry outlives its relay. Use it only with runningMutex() held.
std::set<TurnRelay*>& startedRelays() {
    static std::set<TurnRelay*> relays;
    return relays;
}

// Whether the pid file names a process that still runs.
bool ownerRuns(const std::filesystem::path& pidFile) {
    std::ifstream in(pidFile);
    long pid = 0;
    // Zero and negative numbers mean process groups to kill(), so only a positive pid is let
    // through.
    if (!(in >> pid) || pid <= 0) {
        return false;
    }
    // Signal 0 delivers nothing and only tests whether the process exists. EPERM means that it
    // does, but belongs to another user.
    return kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

bool TurnRelay::installed() {
    return access(kBinary, X_OK) == 0;
}

void TurnRelay::stopAll() {
    std::vector<TurnRelay*> relays;
    {
        // Copied under the lock and stopped outside it: stop() takes the same mutex and erases
        // from the set, so calling it in here would deadlock.
        std::lock_guard lock(runningMutex());
        relays.assign(startedRelays().begin(), startedRelays().end());
    }
    for (TurnRelay* relay : relays) {
        relay->stop();
    }
}

int TurnRelay::removeStale() {
    int removed = 0;
    std::error_code ec;
    const auto temp = std::filesystem::temp_directory_path(ec);
    for (const auto& entry : std::filesystem::directory_iterator(temp, ec)) {
        const std::string name = entry.path().filename().string();
        std::error_code own;
        if (!name.starts_with(kFolderPrefix) || !entry.is_directory(own) ||
            ownerRuns(entry.path() / "turn.pid")) {
            continue;
        }
        // A folder being set up has no pid file yet: only old ones go.
        const auto age = std::filesystem::file_time_type::clock::now() -
                         std::filesystem::last_write_time(entry.path(), own);
        // If the age could not be read, the folder is left alone.
        if (!own && age > std::chrono::minutes(1)) {
            std::filesystem::remove_all(entry.path(), own);
            removed += own ? 0 : 1;
        }
    }
    return removed;
}

TurnRelay::~TurnRelay() {
    stop();
}

bool TurnRelay::start(std::string* error) {
    return launch(error) && listening(error);
}

bool TurnRelay::launch(std::string* error) {
    // Every failure goes through stop(), which also removes a folder that was already made.
    const auto fail = [&](const std::string& why) {
        if (error) {
            *error = why;
        }
        stop();
        return false;
    };
    if (!installed()) {
        return fail("coturn is not installed");
    }
    port_ = freePort();
    secret_ = randomHex(16);
    removeStale();
    dir_ = std::filesystem::temp_directory_path() / (kFolderPrefix + randomHex(6));
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    // A narrow relay range of its own, picked near the listening port.
    const int low = 40000 + (port_ % 200) * 100;
    const std::vector<std::string> args{
        kBinary,
        "-n",
        "--listening-ip=127.0.0.1",
        "--relay-ip=127.0.0.1",
        "--listening-port=" + std::to_string(port_),
        "--min-port=" + std::to_string(low),
        "--max-port=" + std::to_string(low + 99),
        "--use-auth-secret",
        "--static-auth-secret=" + secret_,
        "--realm=local",
        "--allow-loopback-peers",
        "--no-tls",
        "--no-dtls",
        "--no-cli",
        "--no-tcp-relay",
        "--no-stdout-log",
        "--verbose",
        "--log-file=" + (dir_ / "turn.log").string(),
        "--pidfile=" + (dir_ / "turn.pid").string(),
        "--userdb=" + (dir_ / "turndb").string(),
    };
    // Prepared before fork(), because the child of a threaded process should not allocate memory
    // before exec. The pointers lead into `args`, which has to stay alive and unchanged until
    // then.
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ == 0) {
        // The relay ends with whoever started it, even after a crash.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent died before prctl() took effect, no signal will come, but the parent pid
        // has changed and the child leaves by itself. On Linux the signal follows the thread that
        // forked, so the relay also ends when that thread exits.
        if (getppid() != parent) {
            _exit(1);
        }
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        execv(kBinary, argv.data());
        // Reached only if execv() failed. _exit() skips the exit handlers and buffered output
        // inherited from the parent.
        _exit(127);
    }
    if (pid_ < 0) {
        pid_ = -1;
        return fail("coturn did not start");
    }
    {
        std::lock_guard lock(runningMutex());
        startedRelays().insert(this);
    }
    return true;
}

bool TurnRelay::listening(std::string* error) {
    const auto fail = [&](const std::string& why) {
        if (error) {
            *error = why;
        }
        stop();
        return false;
    };
    if (pid_ <= 0) {
        return fail("coturn did not start");
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // TCP is tried first, and the UDP request is sent only once that connects.
    while (!accepts(port_) || !answersOverUdp(port_)) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            // waitpid() has reaped the child, so its number may be reused; clearing it keeps
            // stop() from signalling a stranger.
            pid_ = -1;
            return fail("coturn exited at start");
        }
        if (std::chrono::steady_clock::now() > end) {
            return fail("coturn does not listen");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Reads from the relay's folder, which stop() deletes, so after a stop the result is empty.
std::string TurnRelay::logTail(std::size_t lines) const {
    // coturn names its log after the day: turn_<date>.log beside turn.log.
    std::deque<std::string> kept;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir_, ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("turn") || entry.path().extension() != ".log") {
            continue;
        }
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            kept.push_back(std::move(line));
            // Keeps a sliding window: with `lines` at 2, reading a, b, c drops a and leaves b and
            // c.
            if (kept.size() > lines) {
                kept.pop_front();
            }
        }
    }
    std::string text;
    for (const std::string& line : kept) {
        text += line + "\n";
    }
    return text;
}

// Can be called repeatedly: the pid and the folder are cleared once dealt with, and a later call
// finds nothing to do.
void TurnRelay::stop() {
    {
        std::lock_guard lock(runningMutex());
        startedRelays().erase(this);
    }
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        // Zero means the child still runs. It gets 3 seconds to react to SIGTERM, then SIGKILL,
        // after which the blocking waitpid() reaps it so that no zombie remains.
        while (waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > end) {
                kill(pid_, SIGKILL);
                waitpid(pid_, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        pid_ = -1;
    }
    // Removed only after the child is gone, as it keeps its log and pid file in there.
    if (!dir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        dir_.clear();
    }
}

}  // namespace quorva::devserver
