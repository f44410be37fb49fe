/*
 * Checks the client's command line: which argument lists parse, what error the others give, which
 * values the fields take by default, and that the usage text agrees with the README.
 * ClientOptions::Parse takes the arguments and a string for the error, and its result tests false
 * on a refusal.
 */
#include "apps/client/ClientOptions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace quorva::client {
namespace {

TEST(ClientOptions, ReadsEveryOptionAndRefusesWhatDoesNotGoTogether) {
    struct Row {
        std::vector<std::string> args;
        const char* error;  // empty: parses
    };
    // The error column holds only a part of the message, so "plays: lobby" also matches a list
    // that goes on. --scenario and --config-host exclude each other in either order, and platform
    // names are case sensitive: browser parses, Browser does not.
    const Row rows[] = {
        {{"--help"}, ""},
        {{"--version"}, ""},
        {{"--verbose", "--play"}, ""},
        {{"--play", "--verbose"}, ""},
        {{"--play", "lobby", "--headless"}, ""},
        {{"--play", "nosuch"}, "unknown play nosuch; plays: lobby"},
        {{"--config-host", "example.test:8080"}, ""},
        {{"--scenario", "s.json"}, ""},
        {{"--scenario", "s.json", "--config-host", "example.test:8080"}, "cannot go with"},
        {{"--config-host", "example.test:8080", "--scenario", "s.json"}, "cannot go with"},
        {{"--config-host", "nohost"}, "bad value"},
        {{"--server-key", std::string(64, 'a')}, ""},
        {{"--server-key", "abc"}, "bad value"},
        {{"--camera", "test"}, ""},
        {{"--camera", "test:ball"}, ""},
        {{"--camera", "test:split"}, ""},
        {{"--signal-ca", "ca.pem"}, ""},
        {{"--camera", "v4l2src device=/dev/video0"}, "bad value"},
        {{"--platform", "browser"}, ""},
        {{"--platform", "linux"}, ""},
        {{"--platform", "Browser"}, "bad value"},
        {{"--store", "scripted"}, ""},
        {{"--store", "google"}, "bad value"},
        {{"--photo-picker", "prompt"}, ""},
        {{"--photo-picker", "scripted:/tmp/me.jpg"}, ""},
        {{"--photo-picker", "scripted:"}, "bad value"},
        {{"--photo-picker", "portal"}, ""},
        {{"--photo-picker", "gallery"}, "bad value"},
        {{"--bogus"}, "unknown option"},
        {{"--data"}, "needs a value"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row.args));
        std::string error;
        const auto options = ClientOptions::Parse(row.args, error);
        if (*row.error == '\0') {
            EXPECT_TRUE(options) << error;
        } else {
            EXPECT_FALSE(options);
            EXPECT_NE(error.find(row.error), std::string::npos) << error;
        }
    }
    std::string error;
    // From here on results are dereferenced unchecked, so these argument lists must parse.
    EXPECT_TRUE(ClientOptions::Parse({"--help"}, error)->help);
    EXPECT_TRUE(ClientOptions::Parse({"--version"}, error)->version);
    EXPECT_FALSE(ClientOptions::Parse({}, error)->version);
    EXPECT_EQ(ClientOptions::VersionText(common::RuntimePlatform::LinuxPlayer),
              "quorva_client 2 (build ios.v2.b123)\n");
    EXPECT_TRUE(ClientOptions::Parse({"--verbose"}, error)->verbose);
    EXPECT_FALSE(ClientOptions::Parse({}, error)->verbose);
    EXPECT_EQ(ClientOptions::Parse({}, error)->platform, common::buildPlatform());
    EXPECT_EQ(ClientOptions::Parse({}, error)->photoPicker, "");
    EXPECT_EQ(ClientOptions::Parse({"--platform", "browser"}, error)->platform,
              common::RuntimePlatform::WebGLPlayer);
    // --play takes the next word as the play's name, never the next option.
    EXPECT_EQ(ClientOptions::Parse({"--play", "--verbose"}, error)->playName, "lobby");
    EXPECT_TRUE(ClientOptions::Parse({"--play", "--verbose"}, error)->verbose);
    // --headless alone chooses the same play as --play without a name.
    EXPECT_EQ(ClientOptions::Parse({"--headless"}, error)->playName, "lobby");
    EXPECT_EQ(ClientOptions::Parse({"--headless", "--play", "roomlist"}, error)->playName,
              "roomlist");
}

// Each option has its line of description, and the README's option list is
// the usage, line for line.
TEST(ClientOptions, TheUsageAndTheReadmeDescribeEveryOption) {
    const std::string usage = ClientOptions::Usage();
    std::ifstream file(std::string(QUORVA_SOURCE_DIR) + "/README.md");
    std::stringstream readme;
    // If the README cannot be opened, the text stays empty and the lookups below fail.
    readme << file.rdbuf();
    // Matches a line that introduces an option: two spaces, the long name, perhaps one argument
    // word, then spaces and a description beginning with a small letter or a round bracket. A line
    // such as "  --data DIR  the folder" would count once, a continuation line without an option
    // name not at all.
    const std::regex option("^  (--[a-z-]+)( [A-Z:.a-z]+)? +[a-z(]");
    std::istringstream lines(usage);
    std::string line;
    std::getline(lines, line);  // the usage line
    int described = 0;
    while (std::getline(lines, line)) {
        described += std::regex_search(line, option) ? 1 : 0;
        // The README indents the usage by two more spaces, and the newlines on both sides demand a
        // whole line, not a part of one.
        EXPECT_NE(readme.str().find("\n  " + line + "\n"), std::string::npos)
            << "README lacks: " << line;
    }
    // Must be raised with each new option; a lower count can also mean a description the pattern
    // does not recognise.
    EXPECT_EQ(described, 15);
    EXPECT_NE(usage.find("build/lobby.png"), std::string::npos) << "the screenshot default";
}

}  // namespace
}  // namespace quorva::client
