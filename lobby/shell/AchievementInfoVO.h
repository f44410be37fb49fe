#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"

namespace quorva::lobby {

// A detail panel of the achievements screen: its close button hides it, and
// so does holding the pointer down outside it. The template's own controls
// show it.
class AchievementInfoVO final : public ui::View<AchievementInfoVO> {
  public:
    void onCreate() override;
    // For the template's own controls.
    void Show();
    void onUpdate() override;

    engine::Ref<engine::GameObject> panel;
    engine::Ref<ui::Button> BtnClose;
};

}  // namespace quorva::lobby
