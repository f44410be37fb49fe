#pragma once

#include <memory>

#include "common/context/MediatedView.h"
#include "common/models/SoundModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::slots {

// The machine's information panel (the pay table of the template): slides
// down into place and closes by its button or its background.
class MobileSlotGameInfoView : public common::CloneableView<MobileSlotGameInfoView> {
  public:
    static constexpr ioc::Key<> REMOVE_PREFAB_EVENT{"remove_prefab_event"};
    static constexpr double kSlideSeconds = 0.5;

    void init();
    void OnCloseClick();
    void onUpdate() override;

    engine::Ref<engine::GameObject> Panel;
    engine::Ref<ui::Button> BtnClose;
    engine::Ref<ui::Button> BtnBG;
    engine::NotCopied<std::shared_ptr<common::ISoundModel>> roomSoundModel;

  private:
    engine::NotCopied<std::shared_ptr<tween::Tweener>> tweener_;
};

}  // namespace quorva::games::slots
