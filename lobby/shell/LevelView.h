#pragma once

#include <memory>
#include <string_view>

#include "common/context/MediatedView.h"
#include "common/crosscontext/IBankModel.h"
#include "common/models/SoundModel.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ProgressIndicator.h"

namespace quorva::lobby {

// The level screen: the bank's level, the experience the next level needs,
// the progress towards it and the level prizes, as the bank stands when it
// opens.
class LevelView : public common::CloneableView<LevelView> {
  public:
    static constexpr std::string_view CLICK_CLOSE_EVENT = "click_close_event";

    void Init();

    std::shared_ptr<common::IBankModel> bankModel;
    std::shared_ptr<common::ISoundModel> soundModel;
    engine::Ref<ui::Button> BtnBG;
    engine::Ref<ui::Button> BtnClose;
    engine::Ref<ui::Text> TxtCurrentLevel;
    engine::Ref<ui::Text> TxtTotalPrizesWon;
    engine::Ref<ui::Text> TxtNextLevel;
    engine::Ref<ui::Text> TxtMax;
    engine::Ref<ui::Text> TxtNextPrize;
    engine::Ref<ui::Text> TxtPrizeNextLevel;
    engine::Ref<ui::Text> TxtCurrentXP;
    engine::Ref<ui::ProgressIndicator> Slider;
};

}  // namespace quorva::lobby
