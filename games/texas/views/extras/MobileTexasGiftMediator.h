#pragma once

#include <memory>

#include "common/config/IConfigModel.h"
#include "common/models/IMainUserModel.h"
#include "games/texas/views/extras/MobileTexasGiftView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::texas {

// Hands the shop-gift layer its models, the player's key and the image
// host's address; passes on "ROOM_GIFT_UPDATE".
class MobileTexasGiftMediator : public ioc::MediatorFor<MobileTexasGiftView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<common::IMainUserModel> mainUserModel;
    std::shared_ptr<IManagerPlayerModel> managerPlayerModel;
    std::shared_ptr<common::ISpineModel> spineModel;
    std::shared_ptr<common::ISoundModel> soundModel;
    std::shared_ptr<common::ISettingModel> settingModel;
    std::shared_ptr<common::IShopModel> shopModel;
    std::shared_ptr<common::IConfigModel> configModel;
};

}  // namespace quorva::games::texas
