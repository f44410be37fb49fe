#pragma once

#include <memory>

#include "common/models/SoundModel.h"
#include "economy/shop/IShopStateMachine.h"
#include "economy/shop/views/ShopButtonView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::economy {

// The shop button opens the shop screen in the shop context.
class ShopButtonMediator : public ioc::MediatorFor<ShopButtonView> {
  public:
    void inject(ioc::Injector& injector) {
        SM = injector.get<IShopStateMachine>();
        soundModel = injector.tryGet<common::ISoundModel>();
    }
    void onRegister() override;

    std::shared_ptr<IShopStateMachine> SM;
    std::shared_ptr<common::ISoundModel> soundModel;
};

}  // namespace quorva::economy
