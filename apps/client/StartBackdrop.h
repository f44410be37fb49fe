#pragma once

#include "platform/engine/Ref.h"

namespace quorva::engine {
class GameObject;
class Resources;
class Scene;
}  // namespace quorva::engine

namespace quorva::client {

// The built-in loading screen (logo and spinner) under every other canvas from the first
// frame, until the road first waits for the player or fails; it needs no pack and no server,
// and no context mediates it.
class StartBackdrop {
  public:
    StartBackdrop(engine::Scene& scene, const engine::Resources& resources);
    // Once per frame: drops the picture when the road has settled where the player acts (the
    // settled state's own screen drawn for a frame first).
    void follow(bool settled);
    bool shown() const;

  private:
    engine::Scene& scene_;
    engine::Ref<engine::GameObject> object_;
    int settledFrames_ = 0;
};

}  // namespace quorva::client
