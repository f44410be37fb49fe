#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"

namespace quorva::lobby {

// The lobby's background: shows the build-version text when it starts.
class BackgroundView final : public ui::View<BackgroundView> {
  public:
    void onStart() override;

    engine::Ref<ui::Text> VersionText;
};

}  // namespace quorva::lobby
