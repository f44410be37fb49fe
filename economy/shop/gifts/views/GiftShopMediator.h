#pragma once

#include <memory>

#include "common/crosscontext/IShopModel.h"
#include "common/models/SoundModel.h"
#include "economy/shop/IGiftShopModel.h"
#include "economy/shop/IShopStateMachine.h"
#include "economy/shop/gifts/views/GiftShopView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::economy {

// Fills the gift shop from the catalogue for the recipient of the gift shop
// model, and closes it back to the resting shop.
class GiftShopMediator : public ioc::MediatorFor<GiftShopView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;
    void OnClose();

    std::shared_ptr<common::IShopModel> shopModel;
    std::shared_ptr<common::ISoundModel> soundModel;
    std::shared_ptr<IShopStateMachine> SM;
    std::shared_ptr<IGiftShopModel> giftShopModel;
};

}  // namespace quorva::economy
