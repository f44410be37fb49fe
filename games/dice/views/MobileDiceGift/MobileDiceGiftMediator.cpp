/*
 * Collects the models the gift layer works with, hands them to the view at registration, and then
 * forwards room gifts to it.
 */
#include "games/dice/views/MobileDiceGift/MobileDiceGiftMediator.h"

#include "common/rooms/RoomModels.h"

namespace quorva::games::dice {

void MobileDiceGiftMediator::inject(ioc::Injector& injector) {
    mainUserModel = injector.tryGet<common::IMainUserModel>();
    spineModel = injector.tryGet<common::ISpineModel>();
    soundModel = injector.tryGet<common::ISoundModel>();
    dealerModel = injector.tryGet<IDiceDealerModel>();
    shopModel = injector.tryGet<common::IShopModel>();
    settingModel = injector.tryGet<common::ISettingModel>();
}

void MobileDiceGiftMediator::onRegister() {
    auto& v = view();
    v.myUserItem = mainUserModel ? mainUserModel->UserItem() : nullptr;
    v.spineModel = spineModel;
    v.soundModel = soundModel;
    v.dealerModel = dealerModel;
    v.shopModel = shopModel;
    v.settingModel = settingModel;
    // The models go in before Init and the listener is added after it, so a gift can only reach a
    // view that has been set up.
    v.Init();
    listen(dispatcher(), common::RoomGiftModel::ROOM_GIFT_UPDATE,
           [this](const std::optional<protocol::PlayGiftItem>& gift) {
               // An update that carries no gift is ignored.
               if (gift) {
                   view().AddGift(*gift);
               }
           });
}

}  // namespace quorva::games::dice
