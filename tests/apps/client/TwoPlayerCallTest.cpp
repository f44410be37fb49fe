// Two client programs against one set of local servers (game server,
// configuration host, signalling relay, TURN relay) in this process: the
// watcher and then the singer of one video call, with the split test camera;
// a guest in the lobby and the room owner who invites to the room.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>

#include "apps/client/LocalServers.h"
#include "platform/image/Image.h"
#include "platform/videocall/WebRtcCallFactory.h"
#include "tests/support/Poll.h"
#include "tools/devserver/game/GameServer.h"

namespace quorva::client {
namespace {

using Clock = std::chrono::steady_clock;
using testing::TempDir;

struct ProgramRun {
    int code = -1;
    Clock::time_point ended;
};

// The program with the play, against the servers; its output goes to a file.
std::thread play(const std::string& name, const std::string& host, const std::string& ca,
                 const std::filesystem::path& dir, ProgramRun& run) {
    const std::string command = std::string(QUORVA_CLIENT_PROGRAM) + " --headless --play " + name +
                                " --camera test:split --config-host " + host + " --signal-ca " +
                                ca + " --data " + (dir / name).string() + " --screenshot " +
                                (dir / (name + ".png")).string() + " > " +
                                (dir / (name + ".out")).string() + " 2>&1";
    return std::thread([command, &run] {
        const int status = std::system(command.c_str());
        run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.ended = Clock::now();
    });
}

// The mean colour of a square of the picture around (x, y), from the top left.
std::array<double, 3> colourAt(const image::Image& picture, int x, int y) {
    std::array<double, 3> sum{};
    int n = 0;
    for (int dy = -10; dy <= 10; ++dy) {
        for (int dx = -10; dx <= 10; ++dx) {
            const auto* p = &picture.pixels[(static_cast<std::size_t>(y + dy) * picture.width +
                                             static_cast<std::size_t>(x + dx)) *
                                            4];
            for (int c = 0; c < 3; ++c) {
                sum[c] += p[c];
            }
            ++n;
        }
    }
    for (double& c : sum) {
        c /= n;
    }
    return sum;
}

TEST(TwoPlayerCall, TheWatcherSeesTheSingerUprightAndTheSingersStopEndsBoth) {
    TempDir dir;
    LocalServers servers;
    std::string error;
    ASSERT_TRUE(servers.start(QUORVA_SOURCE_DIR "/tools/devserver/game/scenarios/lobby.json", false,
                              (dir.path() / "avatars").string(), error))
        << error;
    const auto ca = dir.path() / "signal-ca.pem";
    std::ofstream(ca) << servers.signalCaPem();

    std::mutex lock;
    std::atomic<bool> stop{false};
    std::thread service([&] {
        while (!stop) {
            {
                const std::lock_guard<std::mutex> hold(lock);
                servers.service();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    const auto joinedOpenStage = [&] {
        const std::lock_guard<std::mutex> hold(lock);
        for (const auto& r : servers.gameRequests()) {
            if (r.code() == 64 && r.text(64) == "vc-1c") {
                return true;
            }
        }
        return false;
    };

    ProgramRun watcher, singer;
    std::thread watching =
        play("videochat-watch", servers.configHost(), ca.string(), dir.path(), watcher);
    // The singer starts once the watcher is in the room.
    const auto until = Clock::now() + std::chrono::seconds(60);
    while (!joinedOpenStage() && Clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::thread singing =
        play("videochat-sing", servers.configHost(), ca.string(), dir.path(), singer);
    singing.join();
    watching.join();
    stop = true;
    service.join();

    const auto output = [&](const std::string& name) {
        std::ifstream in(dir.path() / (name + ".out"));
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    ASSERT_EQ(singer.code, 0) << output("videochat-sing");
    ASSERT_EQ(watcher.code, 0) << output("videochat-watch");
    // Both plays end on the stage's return to waiting, the watcher's within
    // 5 s of the singer's.
    EXPECT_LT(std::chrono::abs(watcher.ended - singer.ended), std::chrono::seconds(5));

    // The watcher's picture of the stage: the singer's colour above, black below.
    std::ifstream file(dir.path() / "videochat-watch.png", std::ios::binary);
    const std::vector<std::uint8_t> png((std::istreambuf_iterator<char>(file)), {});
    const auto picture = image::decodePng(png);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width, 1280);
    const auto top = colourAt(*picture, 390, 300);
    const auto bottom = colourAt(*picture, 390, 470);
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(top[c], videocall::kTestPatternColour[c], 24.0) << "channel " << c;
        EXPECT_LT(bottom[c], 24.0) << "channel " << c;
    }
}

// The room owner's invitation (38) reaches another player's global chat: a
// guest waiting in the lobby gets the line with the room in it.
TEST(TwoPlayerChat, TheHostsInvitationReachesAGuestsGlobalChat) {
    TempDir dir;
    LocalServers servers;
    std::string error;
    ASSERT_TRUE(servers.start(QUORVA_SOURCE_DIR "/tools/devserver/game/scenarios/lobby.json", false,
                              (dir.path() / "avatars").string(), error))
        << error;
    const auto ca = dir.path() / "signal-ca.pem";
    std::ofstream(ca) << servers.signalCaPem();
    std::mutex lock;
    std::atomic<bool> stop{false};
    std::thread service([&] {
        while (!stop) {
            {
                const std::lock_guard<std::mutex> hold(lock);
                servers.service();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    const auto output = [&](const std::string& name) {
        std::ifstream in(dir.path() / (name + ".out"));
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const auto run = [&](const std::string& name, ProgramRun& result) {
        const std::string command = std::string(QUORVA_CLIENT_PROGRAM) +
                                    " --headless --verbose --play " + name + " --config-host " +
                                    servers.configHost() + " --signal-ca " + ca.string() +
                                    " --data " + (dir.path() / name).string() + " --screenshot " +
                                    (dir.path() / (name + ".png")).string() + " > " +
                                    (dir.path() / (name + ".out")).string() + " 2>&1";
        return std::thread([command, &result] {
            const int status = std::system(command.c_str());
            result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        });
    };

    ProgramRun guest, host;
    std::thread waiting = run("videochat-invited", guest);
    // The host starts once the guest is in the lobby.
    const auto until = Clock::now() + std::chrono::seconds(60);
    while (output("videochat-invited").find("state: ready") == std::string::npos &&
           Clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::thread inviting = run("videochat-host", host);
    inviting.join();
    waiting.join();
    stop = true;
    service.join();

    ASSERT_EQ(host.code, 0) << output("videochat-host");
    ASSERT_EQ(guest.code, 0) << output("videochat-invited");
    EXPECT_NE(output("videochat-invited").find("GlobalChatEventHandler:: room Music Night"),
              std::string::npos);
}

}  // namespace
}  // namespace quorva::client
