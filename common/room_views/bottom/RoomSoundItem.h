#pragma once

#include <string>
#include <utility>

#include "common/models/SoundModel.h"

namespace quorva::common {

// What the room sound player's play events carry.
struct RoomSoundItem {
    RoomSoundItem(std::string soundName, ClipPtr clip, bool isLoop, float timeLoop)
        : SoundName(std::move(soundName)),
          Clip(std::move(clip)),
          IsLoop(isLoop),
          TimeLoop(timeLoop) {}

    std::string SoundName;
    ClipPtr Clip;
    bool IsLoop = false;
    float TimeLoop = 0;
};

}  // namespace quorva::common
