#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"

namespace quorva::lobby {

// A detail panel of the achievements screen: its close button hides it, and
// so does holding the pointer down outside it. Showing it is the template's.
class AchievementInfoVO final : public ui::View<AchievementInfoVO> {
  public:
    void onCreate() override;
    void onUpdate() override;

    engine::Ref<engine::GameObject> panel;
    engine::Ref<ui::Button> BtnClose;
};

}  // namespace quorva::lobby
