#pragma once

#include <memory>

#include "common/config/IConfigModel.h"
#include "common/models/SoundModel.h"
#include "common/models/SpineModel.h"
#include "economy/shop/IGiftShopModel.h"
#include "economy/shop/IShopStateMachine.h"
#include "economy/shop/gifts/views/GiftListView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "protocol/shared/ItemCodes.h"

namespace quorva::economy {

// Hands its gift list the sound, skeletons and picture addresses, and buys
// the tapped gift for the gift shop's recipient (never without one).
class GiftListMedaitor : public ioc::MediatorFor<GiftListView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    // The purchase of a tapped gift; shared with the gift shop's mediator.
    static void Buy(IShopStateMachine& SM, const IGiftShopModel& giftShopModel,
                    const protocol::ProductItem& gift, protocol::RecipientTypeCode type);

    std::shared_ptr<common::ISoundModel> soundModel;
    std::shared_ptr<IShopStateMachine> SM;
    std::shared_ptr<common::ISpineModel> spineModel;
    std::shared_ptr<IGiftShopModel> giftShopModel;
    std::shared_ptr<common::IConfigModel> configModel;
};

}  // namespace quorva::economy
