#pragma once

#include <memory>

#include "common/crosscontext/ISettingModel.h"
#include "common/crosscontext/IShopModel.h"
#include "common/models/IMainUserModel.h"
#include "common/models/SoundModel.h"
#include "common/models/SpineModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "videochat/views/gifts/VideoChatGiftView.h"

namespace quorva::videochat {

// Hands the shop-gift layer its models and passes the room's gifts
// ("ROOM_GIFT_UPDATE") to it; a payload that is no gift is dropped (logged).
class VideoChatGiftMediator : public ioc::MediatorFor<VideoChatGiftView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<common::IMainUserModel> mainUserModel;
    std::shared_ptr<common::ISpineModel> spineModel;
    std::shared_ptr<common::ISoundModel> soundModel;
    std::shared_ptr<common::IShopModel> shopModel;
    std::shared_ptr<common::ISettingModel> settingModel;
};

}  // namespace quorva::videochat
