#pragma once

#include <memory>

#include "common/models/IMainUserModel.h"
#include "games/dice/views/MobileDiceGift/MobileDiceGiftView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::dice {

// Hands the gift layer its models and passes each room gift
// ("ROOM_GIFT_UPDATE") to it.
class MobileDiceGiftMediator : public ioc::MediatorFor<MobileDiceGiftView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<common::IMainUserModel> mainUserModel;
    std::shared_ptr<common::ISpineModel> spineModel;
    std::shared_ptr<common::ISoundModel> soundModel;
    std::shared_ptr<IDiceDealerModel> dealerModel;
    std::shared_ptr<common::IShopModel> shopModel;
    std::shared_ptr<common::ISettingModel> settingModel;
};

}  // namespace quorva::games::dice
