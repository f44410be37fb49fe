#pragma once

#include <memory>

#include "common/context/MediatedView.h"
#include "common/models/SoundModel.h"
#include "games/slots/models/SlotModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::slots {

// The stop-watching prompt: every press of its back button asks to go back
// to the player's own machine.
class MobileSlotStopWatchingView : public common::CloneableView<MobileSlotStopWatchingView> {
  public:
    static constexpr ioc::Key<> STOP_WATCHING_CLICK{"STOP_WATCHING_CLICK"};

    void Init();
    void BackButttonOnclick();

    engine::Ref<ui::Button> BackButtton;
    engine::Ref<ui::Text> TxtWatching;
    engine::NotCopied<std::shared_ptr<ISlotModel>> slotModel;
    engine::NotCopied<std::shared_ptr<common::ISoundModel>> roomSoundModel;
};

}  // namespace quorva::games::slots
