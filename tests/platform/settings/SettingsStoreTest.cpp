/*
 * Checks the plain settings: the JSON file store, its in-memory counterpart, typed access to
 * numbers, and the choice of the user's data directory. File tests read through a new store on the
 * same path, or plant raw bytes that imitate a damaged file. The main promise is that a reader
 * finds a complete settings file, because new content is written to a temporary file and then
 * renamed over the old one. The interrupted and killed-process tests put that promise under
 * strain.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/settings/FileKeyValueStore.h"
#include "platform/settings/Files.h"
#include "platform/settings/MemoryKeyValueStore.h"
#include "platform/settings/Values.h"
#include "tests/platform/settings/TempDir.h"

namespace quorva::settings {
namespace {

// Goes around the store to place exact bytes. The stream is a temporary, so the file is flushed
// and closed before the call returns, but the parent directory must exist already.
void writeRaw(const std::filesystem::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

TEST(FileKeyValueStore, ChangesSurviveReopeningInAPrivateFile) {
    TempDir dir;
    const auto path = dir.path() / "app" / "settings.json";
    {
        FileKeyValueStore store(path);
        store.set("Term", "1");
        store.set("volume", "0.25");
        store.set("gone", "x");
        store.remove("gone");
        store.remove("never-there");
        // A quotation mark, a line break and a two-byte UTF-8 character have to come through the
        // JSON escaping unchanged.
        store.set("quote", "a \"b\"\n\xc3\xa9");
    }
    FileKeyValueStore reopened(path);
    EXPECT_EQ(reopened.get("Term"), "1");
    EXPECT_EQ(reopened.get("volume"), "0.25");
    EXPECT_EQ(reopened.get("quote"), "a \"b\"\n\xc3\xa9");
    EXPECT_FALSE(reopened.contains("gone"));
    // The keys come back sorted by byte value and not in the order they were set, so the capital
    // "Term" precedes "quote".
    EXPECT_EQ(reopened.keys(), (std::vector<std::string>{"Term", "quote", "volume"}));
    EXPECT_EQ(TempDir::modeOf(path), 0600u);
    EXPECT_EQ(TempDir::modeOf(path.parent_path()), 0700u);
}

TEST(FileKeyValueStore, UnreadableFilesStartEmptyAndAreReplacedByTheNextWrite) {
    // The first two contents do not parse. The last two are valid JSON but not objects, so they
    // hold no settings either.
    for (const std::string content : {"", "{\"Term\": ", "[1, 2]", "\"text\""}) {
        SCOPED_TRACE(content);
        TempDir dir;
        const auto path = dir.path() / "settings.json";
        writeRaw(path, content);
        FileKeyValueStore store(path);
        EXPECT_TRUE(store.keys().empty());
        store.set("Term", "1");
        EXPECT_EQ(FileKeyValueStore(path).get("Term"), "1");
    }
}

TEST(FileKeyValueStore, NonTextMembersAreSkipped) {
    TempDir dir;
    const auto path = dir.path() / "settings.json";
    writeRaw(path, R"({"Term": "1", "volume": 0.5, "list": [1], "none": null})");
    // The number 0.5 is left out and not turned into text, so "volume" counts as missing.
    EXPECT_EQ(FileKeyValueStore(path).keys(), (std::vector<std::string>{"Term"}));
}

TEST(FileKeyValueStore, AnInterruptedWriteLeavesThePreviousFile) {
    TempDir dir;
    const auto path = dir.path() / "settings.json";
    FileKeyValueStore(path).set("login", "kept");
    // What a crash between writing the temporary file and renaming it leaves.
    auto temp = path;
    // Appends to the whole name, giving "settings.json.tmp". Replacing the extension would give
    // "settings.tmp", which is a different file.
    temp += ".tmp";
    writeRaw(temp, "{\"login\": \"half");

    FileKeyValueStore store(path);
    EXPECT_EQ(store.get("login"), "kept");
    store.set("login", "next");
    // The leftover must neither block the next write nor survive it.
    EXPECT_FALSE(std::filesystem::exists(temp));
    EXPECT_EQ(FileKeyValueStore(path).get("login"), "next");
}

// The child writes without end, and the parent kills it once several rounds are on disk. SIGKILL
// cannot be caught, so no destructor or flush runs in the child, and the file must be whole purely
// because of how each write is done.
TEST(FileKeyValueStore, AProcessKilledWhileWritingLeavesACompleteFile) {
    TempDir dir;
    const auto path = dir.path() / "settings.json";
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        FileKeyValueStore store(path);
        // The long value makes each write take longer, which gives the kill a better chance of
        // landing inside one.
        const std::string big(64 * 1024, 'v');
        // The loop has no exit, so the child never returns into the test runner and does not run
        // the remaining tests a second time.
        for (int round = 0;; ++round) {
            store.set("round", std::to_string(round));
            store.set("big", big + std::to_string(round));
            // Sent after both values of round 3 are set, which is what lets the parent expect a
            // round of at least 3.
            if (round == 3) {
                [[maybe_unused]] auto sent = ::write(ready[1], "r", 1);
            }
        }
    }
    ::close(ready[1]);
    // The parent has closed its own write end, so if the child dies early this read returns 0 and
    // the test fails instead of hanging.
    char signal = 0;
    ASSERT_EQ(::read(ready[0], &signal, 1), 1);
    ::close(ready[0]);
    ::kill(child, SIGKILL);
    // Waiting for the child ensures that it has stopped before the file is read, and leaves no
    // zombie process.
    int status = 0;
    ::waitpid(child, &status, 0);

    const auto text = readFile(path);
    ASSERT_TRUE(text);
    // The false turns off exceptions, so broken text gives a discarded value that the is_object
    // check rejects.
    const auto object = nlohmann::json::parse(*text, nullptr, false);
    ASSERT_TRUE(object.is_object());
    const int round = std::stoi(object.at("round").get<std::string>());
    EXPECT_GE(round, 3);
    // If the kill lands between the two sets of round 7, "round" is "7" while "big" still ends in
    // "6".
    const std::string big = object.at("big").get<std::string>();
    // "big" is written after "round": it belongs to this round or the one before.
    EXPECT_TRUE(big.ends_with(std::to_string(round)) || big.ends_with(std::to_string(round - 1)));
    // The filler must be whole, with the round number starting right after its 65536 characters.
    EXPECT_EQ(big.find_first_not_of('v'), 64u * 1024);
    EXPECT_EQ(FileKeyValueStore(path).get("round"), object.at("round").get<std::string>());
}

TEST(FileKeyValueStore, AFailedWriteKeepsTheChangeAndReportsIt) {
    TempDir dir;
    writeRaw(dir.path() / "file", "not a directory");
    FileKeyValueStore store(dir.path() / "file" / "settings.json");
    // The value stays in memory although the file cannot be created below a regular file. The
    // failure shows in the result of save().
    store.set("Term", "1");
    EXPECT_EQ(store.get("Term"), "1");
    EXPECT_FALSE(store.save());
}

TEST(MemoryKeyValueStore, CountsExplicitSaves) {
    MemoryKeyValueStore store;
    store.set("a", "1");
    EXPECT_EQ(store.saves(), 0);
    EXPECT_TRUE(store.save());
    EXPECT_EQ(store.saves(), 1);
}

TEST(SettingsValues, NumbersReadBackAndBadTextGivesTheDefault) {
    MemoryKeyValueStore store;
    setInt(store, "Term", 1);
    setInt(store, "negative", -42);
    setFloat(store, "volume", 0.35f);
    // The text starts with a valid number, but all of it has to be one, so 12 must not be
    // returned.
    store.set("junk", "12abc");
    store.set("empty", "");
    // Common conversions such as strtof accept "nan", so getFloat has to turn it away itself.
    store.set("nan", "nan");

    struct Case {
        const char* name;
        std::int32_t expected;
    };
    // The default 7 differs from each stored number, so a fallback cannot be mistaken for a value
    // that was read.
    for (const Case& c : {Case{"Term", 1}, Case{"negative", -42}, Case{"junk", 7}, Case{"empty", 7},
                          Case{"missing", 7}}) {
        EXPECT_EQ(getInt(store, c.name, 7), c.expected) << c.name;
    }
    EXPECT_FLOAT_EQ(getFloat(store, "volume", 0.5f), 0.35f);
    EXPECT_FLOAT_EQ(getFloat(store, "missing", 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(getFloat(store, "junk", 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(getFloat(store, "nan", 0.5f), 0.5f);
    // Stored by setInt as a whole number, yet it reads as a float too.
    EXPECT_FLOAT_EQ(getFloat(store, "Term", 0.5f), 1.0f);
}

// Saves the two variables before each test and puts them back afterwards, because the environment
// is shared by the whole test process.
class DataDirectory : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
            const char* value = std::getenv(name);
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
        }
    }
    // A null value removes the variable, which the cases need in order to tell "unset" from
    // "empty".
    static void set(const char* name, const char* value) {
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }

  private:
    // The names are string literals, so keeping bare pointers is enough. An empty optional marks a
    // variable that was not set.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST_F(DataDirectory, FollowsTheUsersDataHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* app;
        std::optional<std::string> expected;
    };
    // An absolute XDG_DATA_HOME wins. A relative, empty or unset one gives way to .local/share
    // below HOME, and with neither variable there is no directory. The application name must be a
    // single path component, so "../escape", "a/b" and the empty name are refused.
    const Case cases[] = {
        {"/data", "/home/u", "quorva", "/data/quorva"},
        {"relative", "/home/u", "quorva", "/home/u/.local/share/quorva"},
        {"", "/home/u", "quorva", "/home/u/.local/share/quorva"},
        {nullptr, "/home/u", "quorva", "/home/u/.local/share/quorva"},
        {nullptr, nullptr, "quorva", std::nullopt},
        {"/data", "/home/u", "../escape", std::nullopt},
        {"/data", "/home/u", "a/b", std::nullopt},
        {"/data", "/home/u", "", std::nullopt},
    };
    for (const Case& c : cases) {
        set("XDG_DATA_HOME", c.xdg);
        set("HOME", c.home);
        const auto got = userDataDirectory(c.app);
        EXPECT_EQ(got ? std::optional<std::string>(got->string()) : std::nullopt, c.expected)
            << (c.xdg ? c.xdg : "(none)") << " " << c.app;
    }
}

}  // namespace
}  // namespace quorva::settings
