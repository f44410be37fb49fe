#pragma once

#include <memory>

#include "common/models/IMainUserModel.h"
#include "common/models/SoundModel.h"
#include "common/models/SpineModel.h"
#include "games/slots/models/SlotBonusModel.h"
#include "games/slots/models/SlotDoubleDownModel.h"
#include "games/slots/models/SlotModel.h"
#include "games/slots/models/SlotStateModel.h"
#include "games/slots/views/MobileSlotDoubleDown/MobileSlotDoubleDownView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::slots {

// The gamble panel's mediator: a call goes out as 110 with 7 or 8, the
// collect as 107; the panel follows "state_change", and a refused call or
// collect ("double_down_fail") frees its buttons.
class MobileSlotDoubleDownMediator : public ioc::MediatorFor<MobileSlotDoubleDownView> {
  public:
    static constexpr const char* CHARACTER_SKELETON = "slot_gambler";

    void inject(ioc::Injector& injector);
    void onRegister() override;
    void onRemove() override;

    std::shared_ptr<ISlotDoubleDownModel> slotDoubleDownModel;
    std::shared_ptr<ISlotBonusModel> slotBonusModel;
    std::shared_ptr<ISlotStateModel> slotStateModel;
    std::shared_ptr<ISlotModel> slotModel;
    std::shared_ptr<common::IMainUserModel> mainUserModel;
    std::shared_ptr<common::ISoundModel> soundModel;
    std::shared_ptr<common::ISpineModel> spineModel;
    std::shared_ptr<engine::Resources> resources;
    std::shared_ptr<ui::SpriteSource> sprites;
};

}  // namespace quorva::games::slots
