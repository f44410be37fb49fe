#pragma once

#include <memory>

#include "platform/anim/SkeletonData.h"

namespace quorva::anim::testing {

// Root with an arm 10 units to its right; the hand slot hangs on the arm.
// "swing": the arm turns 0 -> 90 degrees in 1 s (linear), the root jumps up
// 5 at 0.5 s (stepped), the hand shows "open" then "fist" at 0.5 s and fades
// to half alpha; events "hit" at 0.25 s and "end" at 1 s.
inline constexpr const char* kSkeletonJson = R"({
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 10}
  ],
  "slots": [
    {"name": "hand", "bone": "arm", "attachment": "open"},
    {"name": "badge", "bone": "root"}
  ],
  "skins": {
    "default": {"hand": {"open": {"sprite": "hand_open", "width": 8, "height": 8},
                         "fist": {"width": 6, "height": 6}}},
    "gold": {"hand": {"open": {"sprite": "hand_open_gold"}}}
  },
  "animations": {
    "swing": {
      "bones": {
        "arm": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]},
        "root": {"translate": [{"time": 0, "x": 0, "y": 0, "curve": "stepped"},
                               {"time": 0.5, "x": 0, "y": 5}]}
      },
      "slots": {
        "hand": {"attachment": [{"time": 0, "name": "open"}, {"time": 0.5, "name": "fist"}],
                 "color": [{"time": 0, "color": [1, 1, 1, 1]}, {"time": 1, "color": [1, 1, 1, 0.5]}]}
      },
      "events": [{"time": 1, "name": "end"}, {"time": 0.25, "name": "hit", "int": 3}]
    },
    "act": {"duration": 2, "events": [{"time": 0.5, "name": "gift_sound"}]},
    "Idle_1": {"duration": 1}
  }
})";

inline std::shared_ptr<const SkeletonData> skeletonData() {
    return SkeletonData::parse(kSkeletonJson, "gift");
}

}  // namespace quorva::anim::testing
