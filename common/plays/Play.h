#pragma once

#include <string_view>
#include <vector>

#include "common/crosscontext/MainStates.h"
#include "common/plays/PlayStep.h"

namespace quorva::common::play {

// A named play: the road to the lobby (or to `start` on the way), then its
// steps in order; the screenshot is taken once the last step is done and the
// screen has settled. Test equipment: `--play NAME` drives the real screens.
struct Play {
    std::string_view name;
    std::string_view summary;  // one line for --help
    std::vector<PlayStep> steps;
    common::MainStates start = common::MainStates::ready;  // where the steps begin
};

}  // namespace quorva::common::play
