/*
 * Takes the gift view's models from the injector, sets the view up and then forwards room gifts to
 * it.
 */
#include "games/slots/views/MobileSlotGift/MobileSlotGiftMediator.h"

#include "common/rooms/RoomModels.h"

namespace quorva::games::slots {

void MobileSlotGiftMediator::inject(ioc::Injector& injector) {
    mainUserModel = injector.tryGet<common::IMainUserModel>();
    spineModel = injector.tryGet<common::ISpineModel>();
    soundModel = injector.tryGet<common::ISoundModel>();
    shopModel = injector.tryGet<common::IShopModel>();
    settingModel = injector.tryGet<common::ISettingModel>();
}

void MobileSlotGiftMediator::onRegister() {
    auto& v = view();
    // Without a user model the view gets a null user item.
    v.myUserItem = mainUserModel ? mainUserModel->UserItem() : nullptr;
    v.spineModel = spineModel;
    v.soundModel = soundModel;
    v.shopModel = shopModel;
    v.settingModel = settingModel;
    // Runs after the fields are filled and before listening starts, so this listener can't pass a
    // gift to a view that isn't set up.
    v.Init();
    listen(dispatcher(), common::RoomGiftModel::ROOM_GIFT_UPDATE,
           [this](const std::optional<protocol::PlayGiftItem>& gift) {
               // An update without a gift is ignored.
               if (gift) {
                   view().AddGift(*gift);
               }
           });
}

}  // namespace quorva::games::slots
