// The client program's start, run as a program: what it loads on the road to
// the lobby.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/Poll.h"

namespace quorva::client {
namespace {

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The video-call library, and the media stack with it, opens with the first
// call: the road to the lobby loads none of it.
TEST(ClientStart, TheRoadToTheLobbyLoadsNoMediaLibrary) {
    testing::TempDir dir;
    const auto out = dir.path() / "lobby.out";
    const auto loads = dir.path() / "lobby.loads";
    const std::string command = "LD_DEBUG=files " + std::string(QUORVA_CLIENT_PROGRAM) +
                                " --headless --data " + (dir.path() / "data").string() +
                                " --screenshot " + (dir.path() / "lobby.png").string() + " > " +
                                out.string() + " 2> " + loads.string();
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << readFile(out);
    EXPECT_NE(readFile(out).find("state: ready"), std::string::npos);
    const std::string loaded = readFile(loads);
    ASSERT_NE(loaded.find("libenet"), std::string::npos) << "the loader's list is empty";
    for (const char* library : {"libgstreamer-1.0", "libgstwebrtc", "libnice", "quorva_webrtc"}) {
        EXPECT_EQ(loaded.find(library), std::string::npos) << library;
    }
}

}  // namespace
}  // namespace quorva::client
