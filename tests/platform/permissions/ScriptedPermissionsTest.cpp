/*
 * Tests that a permission source answers each request once, and at the right moment. The desktop
 * source calls back inside request itself. The scripted one holds its answers until its delay has
 * passed on a clock the test moves by hand, then delivers them from update. A test therefore
 * scripts the answers first, requests, advances the clock and calls update.
 */
#include <gtest/gtest.h>

#include "platform/engine/ManualClock.h"
#include "platform/permissions/ScriptedPermissions.h"

namespace quorva::permissions {
namespace {

// The callback may capture the local counter by reference because it has already run when request
// returns.
TEST(Permissions, DesktopGrantsEverythingAtOnce) {
    DesktopPermissions desktop;
    EXPECT_TRUE(desktop.isGranted("android.permission.CAMERA"));
    int answers = 0;
    desktop.request("android.permission.RECORD_AUDIO", [&](bool granted) {
        EXPECT_TRUE(granted);
        ++answers;
    });
    EXPECT_EQ(answers, 1);
}

TEST(Permissions, ScriptedAnswersComeOnlyAfterTheDelay) {
    engine::ManualClock clock;
    ScriptedPermissions permissions(clock, 0.5);
    permissions.answer("android.permission.CAMERA", true);
    permissions.answer("android.permission.RECORD_AUDIO", false);
    std::vector<std::pair<std::string, bool>> answers;
    // READ_CONTACTS has no scripted answer on purpose: it must come back as refused, not stay
    // unanswered.
    for (const char* name : {"android.permission.CAMERA", "android.permission.RECORD_AUDIO",
                             "android.permission.READ_CONTACTS"}) {
        EXPECT_FALSE(permissions.isGranted(name));
        permissions.request(
            name, [&answers, name](bool granted) { answers.emplace_back(name, granted); });
    }
    EXPECT_TRUE(answers.empty());
    clock.advance(0.4);
    clock.beginFrame();
    permissions.update();
    EXPECT_TRUE(answers.empty());
    // The clock now stands at 0.4 + 0.2 = 0.6 s, past the 0.5 s delay, so this update has to
    // deliver all three answers in the order of the requests.
    clock.advance(0.2);
    clock.beginFrame();
    permissions.update();
    const std::vector<std::pair<std::string, bool>> expected{
        {"android.permission.CAMERA", true},
        {"android.permission.RECORD_AUDIO", false},
        {"android.permission.READ_CONTACTS", false}};
    EXPECT_EQ(answers, expected);
    EXPECT_TRUE(permissions.isGranted("android.permission.CAMERA"));
    EXPECT_FALSE(permissions.isGranted("android.permission.RECORD_AUDIO"));
    // A further update must not deliver an answer twice, while requests() still lists the three
    // that were answered.
    permissions.update();
    EXPECT_EQ(answers.size(), 3u);
    EXPECT_EQ(permissions.requests().size(), 3u);
}

TEST(Permissions, GrantedFromTheStartStaysGranted) {
    engine::ManualClock clock;
    ScriptedPermissions permissions(clock, 0.1);
    permissions.grant("android.permission.CAMERA");
    // The earlier grant wins over this scripted refusal, both in isGranted and in the answer to
    // the request.
    permissions.answer("android.permission.CAMERA", false);
    EXPECT_TRUE(permissions.isGranted("android.permission.CAMERA"));
    bool answer = false;
    permissions.request("android.permission.CAMERA", [&](bool granted) { answer = granted; });
    clock.advance(0.2);
    permissions.update();
    EXPECT_TRUE(answer);
}

}  // namespace
}  // namespace quorva::permissions
