#pragma once

#include <memory>
#include <string_view>

#include "common/context/MediatedView.h"
#include "common/models/SoundModel.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"

namespace quorva::lobby {

// The achievements screen: a fixed picture of the bands, drawn by its
// template, with two ways to close it.
class AchievementView : public common::CloneableView<AchievementView> {
  public:
    static constexpr std::string_view CLICK_CLOSE_EVEN = "click_close_event";

    void Init();

    std::shared_ptr<common::ISoundModel> soundModel;
    engine::Ref<ui::Button> BtnBG;
    engine::Ref<ui::Button> BtnClose;
};

}  // namespace quorva::lobby
