#pragma once

#include <memory>

#include "common/models/IMainUserModel.h"
#include "games/slots/views/MobileSlotGift/MobileSlotGiftView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::slots {

// Hands the gift panel its models and passes each room gift
// ("ROOM_GIFT_UPDATE") to it.
class MobileSlotGiftMediator : public ioc::MediatorFor<MobileSlotGiftView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<common::IMainUserModel> mainUserModel;
    std::shared_ptr<common::ISpineModel> spineModel;
    std::shared_ptr<common::ISoundModel> soundModel;
    std::shared_ptr<common::IShopModel> shopModel;
    std::shared_ptr<common::ISettingModel> settingModel;
};

}  // namespace quorva::games::slots
