/*
 * Checks how long an idle loop may sleep: the earliest due decides, held between the polling
 * interval and the longest wait, and a load in flight brings the wait down to the polling
 * interval. Each row passes one set of dues to idleWait with the same bounds of 50 and 500 ms.
 */
#include "apps/client/IdleWait.h"

#include <gtest/gtest.h>

#include <limits>

namespace quorva::client {
namespace {

using std::chrono::milliseconds;

TEST(IdleWait, WaitsForTheEarliestDueAndPollsWhatIsLookedAtEveryTurn) {
    const double never = std::numeric_limits<double>::infinity();
    struct Row {
        const char* what;
        IdleDues dues;
        milliseconds wait;  // polling every 50 ms, 500 at the longest
    };
    // The first two dues are in seconds: 0.0831 is 83.1 ms and gives 84, because a wait of 83
    // would end before the step is due.
    const Row rows[] = {
        {"nothing due", {never, never, {}, false}, milliseconds(500)},
        {"a routine", {0.2, never, {}, false}, milliseconds(200)},
        {"a tween's next step, rounded up", {never, 0.0831, {}, false}, milliseconds(84)},
        {"the earliest of all", {0.3, 0.2, milliseconds(120), false}, milliseconds(120)},
        {"looked at every turn", {0, never, milliseconds(400), false}, milliseconds(50)},
        {"a service already late", {never, never, milliseconds(0), false}, milliseconds(50)},
        {"a load in flight", {never, never, milliseconds(400), true}, milliseconds(50)},
        {"past the longest", {3.0, 2.0, {}, false}, milliseconds(500)},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(idleWait(row.dues, milliseconds(50), milliseconds(500)).count(), row.wait.count())
            << row.what;
    }
}

}  // namespace
}  // namespace quorva::client
