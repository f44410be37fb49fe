#pragma once

#include "platform/engine/Component.h"

namespace quorva::common {

// Switches the object's canvas to rendering through the camera.
class AttachCameraToCanvas final : public engine::Cloneable<AttachCameraToCanvas> {
  public:
    void onStart() override;
};

}  // namespace quorva::common
