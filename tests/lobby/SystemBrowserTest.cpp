/*
 * Checks which addresses SystemBrowser accepts and how it starts the desktop opener. The address
 * test runs on its own; the other two use a fixture that narrows PATH to a temporary directory, so
 * a search for xdg-open there finds the recording script or nothing. The script leaves its
 * arguments in a file that the test polls for. PATH belongs to the whole process, so teardown has
 * to put it back.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

#include "lobby/flow/ISystemBrowser.h"

namespace quorva::lobby {
namespace {

namespace fs = std::filesystem;

TEST(SystemBrowser, OpensOnlyPrintableWebAddresses) {
    struct Row {
        const char* url;
        bool safe;
    };
    const Row rows[] = {
        {"https://example.test/terms", true},     {"http://example.test/a?b=c&d=e", true},
        {"HTTPS://example.test", false},          {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},           {"--help", false},
        {"https://example.test/a b", false},      {"https://example.test/\n--x", false},
        {"https://example.test/\xC3\xA9", false}, {"", false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(SystemBrowser::IsSafeWebAddress(row.url), row.safe) << row.url;
    }
    EXPECT_FALSE(SystemBrowser{}.Open("file:///etc/passwd"));
}

// Puts a stand-in desktop opener first on the search path: it writes its arguments to a file
// and opens nothing.
class FakeOpener : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("opener-" + std::to_string(getpid()));
        fs::create_directories(dir_);
        const char* path = std::getenv("PATH");
        // Keeps an unset PATH apart from an empty one, so that teardown can unset it again.
        oldPath_ = path ? std::optional<std::string>(path) : std::nullopt;
    }
    void TearDown() override {
        if (oldPath_) {
            setenv("PATH", oldPath_->c_str(), 1);
        } else {
            unsetenv("PATH");
        }
        fs::remove_all(dir_);
    }
    void install() {
        const fs::path script = dir_ / "xdg-open";
        // The temporary stream closes at the end of this statement, so the script is complete
        // before it can run. It sets its own PATH because the test's narrowed one would hide mv,
        // and it renames the finished file so that a reader cannot see half of it.
        std::ofstream(script)
            << "#!/bin/sh\nPATH=/usr/bin:/bin\nprintf '%s|' \"$#\" \"$@\" > \"$0.args.tmp\"\n"
               "mv \"$0.args.tmp\" \"$0.args\"\n";
        chmod(script.c_str(), 0755);
    }
    void onlyOurDirOnPath() { setenv("PATH", dir_.c_str(), 1); }

    // What the opener was given, once it has run (it runs on after Open returns).
    std::string received() {
        const fs::path args = dir_ / "xdg-open.args";
        // Waits at most 500 x 20 ms = 10 s; after that the file fails to open and the result is an
        // empty string.
        for (int i = 0; i < 500 && !fs::exists(args); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        std::ifstream in(args);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // With WNOHANG, 0 means a child still runs and a pid means one was waiting to be collected;
    // ECHILD means there are none.
    static bool noChildLeft() { return waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD; }

    fs::path dir_;
    std::optional<std::string> oldPath_;
};

TEST_F(FakeOpener, TheOpenerGetsTheAddressAsOneArgumentAndLeavesNoChild) {
    install();
    onlyOurDirOnPath();
    ASSERT_TRUE(SystemBrowser{}.Open("https://example.test/t?a=1&b=$(id);x"));
    EXPECT_TRUE(noChildLeft()) << "the opener's parent was not collected";
    // The leading 1 is the argument count: the shell characters in the address neither split it
    // nor get expanded.
    EXPECT_EQ(received(), "1|https://example.test/t?a=1&b=$(id);x|");
}

TEST_F(FakeOpener, AMissingOpenerIsReportedAndLeavesNoChild) {
    onlyOurDirOnPath();
    EXPECT_FALSE(SystemBrowser{}.Open("https://example.test/terms"));
    EXPECT_TRUE(noChildLeft());
}

}  // namespace
}  // namespace quorva::lobby
