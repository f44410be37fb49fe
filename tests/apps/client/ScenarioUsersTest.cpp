/*
 * Writes small scenario documents to a file and checks which user names scenarioUsers collects
 * from them. The result is a set, so a user named twice appears once. A missing file and a folder
 * in place of a file must both give an empty set rather than an error.
 */
#include "apps/client/ScenarioUsers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "tests/support/Poll.h"

namespace quorva::client {
namespace {

struct UsersCase {
    const char* what;
    const char* json;
    std::set<std::string> users;
};

// Only texts named "UserKey" count, wherever they nest; a document that does not parse
// names nobody, not the users read before the fault.
TEST(ScenarioUsers, AreTheTextsOfEveryUserKeyMember) {
    // In the third row neither the number nor the list counts, not even the "d" inside the list,
    // but the search still goes into the object under UserKey and finds "e" there.
    const UsersCase cases[] = {
        {"nested in objects and arrays",
         R"({"UserKey": "a", "operations": {"1": {"cases": [{"when": {"UserKey": "b"}},
            {"parameters": {"5": {"UserKey": "c", "Name": "UserKey"}}}]}}})",
         {"a", "b", "c"}},
        {"the same user twice", R"([{"UserKey": "a"}, {"UserKey": "a"}])", {"a"}},
        {"not a text",
         R"({"UserKey": 5, "x": {"UserKey": ["d"]}, "y": {"UserKey": {"UserKey": "e"}}})",
         {"e"}},
        {"a text that only says UserKey", R"({"Name": "UserKey", "List": ["UserKey", "f"]})", {}},
        {"cut off", R"({"UserKey": "a", "more": [)", {}},
        {"no JSON", "UserKey", {}},
    };
    testing::TempDir dir;
    for (const auto& c : cases) {
        const auto file = (dir.path() / "scenario.json").string();
        // Each case overwrites the same file, and the temporary stream closes here, before
        // scenarioUsers opens it.
        std::ofstream(file) << c.json;
        EXPECT_EQ(scenarioUsers(file), c.users) << c.what;
    }
    EXPECT_TRUE(scenarioUsers((dir.path() / "missing.json").string()).empty());
    EXPECT_TRUE(scenarioUsers(dir.path().string()).empty()) << "a folder";
}

}  // namespace
}  // namespace quorva::client
