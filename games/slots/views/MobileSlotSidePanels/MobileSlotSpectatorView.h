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

// The banner over a watched machine: whose machine it is (names escaped)
// and a return button that asks once per banner to go back.
class MobileSlotSpectatorView : public common::CloneableView<MobileSlotSpectatorView> {
  public:
    static constexpr ioc::Key<> STOP_WATCHING_CLICK{"STOP_WATCHING_CLICK"};

    void Init();
    void BtnReturnOnclick();

    engine::Ref<ui::Text> TxtWatching;
    engine::Ref<ui::Button> BtnReturn;
    engine::NotCopied<std::shared_ptr<ISlotModel>> slotModel;
    engine::NotCopied<std::shared_ptr<common::ISoundModel>> roomSoundModel;
    bool _isRequest = false;
};

}  // namespace quorva::games::slots
