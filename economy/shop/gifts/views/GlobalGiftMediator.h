#pragma once

#include <memory>

#include "common/crosscontext/ISettingModel.h"
#include "common/crosscontext/IShopModel.h"
#include "common/models/IMainUserModel.h"
#include "common/models/SoundModel.h"
#include "common/models/SpineModel.h"
#include "economy/shop/gifts/IPlayGiftModel.h"
#include "economy/shop/gifts/views/GlobalGiftView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "platform/settings/IKeyValueStore.h"

namespace quorva::economy {

// Hands the gift player its models, plays each "PLAY_GIFT" and, on every
// "shop_list_update", the gift the player received while away.
class GlobalGiftMediator : public ioc::MediatorFor<GlobalGiftView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<common::ISpineModel> spineModel;
    std::shared_ptr<common::ISoundModel> soundModel;
    std::shared_ptr<IPlayGiftModel> playGiftModel;
    std::shared_ptr<common::IShopModel> shopModel;
    std::shared_ptr<common::IMainUserModel> mainUserModel;
    std::shared_ptr<common::ISettingModel> settingMoel;
    std::shared_ptr<settings::IKeyValueStore> prefs;
};

}  // namespace quorva::economy
