#include "apps/client/IdleWait.h"

#include <algorithm>
#include <cmath>

namespace quorva::client {

std::chrono::milliseconds idleWait(const IdleDues& dues, std::chrono::milliseconds poll,
                                   std::chrono::milliseconds longest) {
    using std::chrono::milliseconds;
    milliseconds wait = longest;
    const auto take = [&](milliseconds due) {
        wait = std::min(wait, due <= milliseconds(0) ? poll : due);
    };
    for (const double seconds : {dues.scene, dues.tweens}) {
        if (!std::isnan(seconds) && seconds < static_cast<double>(longest.count()) / 1000.0) {
            // Rounded up: waking a little early would only turn without the step.
            take(milliseconds(static_cast<long long>(std::ceil(std::max(0.0, seconds) * 1000.0))));
        }
    }
    if (dues.network) {
        // The pump's own cadence: waking at its due time services the connection then.
        take(*dues.network);
    }
    if (dues.loading) {
        wait = std::min(wait, poll);
    }
    return wait;
}

}  // namespace quorva::client
