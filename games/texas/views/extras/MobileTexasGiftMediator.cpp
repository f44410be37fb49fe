/*
 * Supplies the table's shop-gift layer with its models, the player's own key and the image
 * settings, then forwards room gift updates to the view's AddGift.
 */
#include "games/texas/views/extras/MobileTexasGiftMediator.h"

#include "common/rooms/RoomModels.h"

namespace quorva::games::texas {

void MobileTexasGiftMediator::inject(ioc::Injector& injector) {
    mainUserModel = injector.tryGet<common::IMainUserModel>();
    managerPlayerModel = injector.tryGet<IManagerPlayerModel>();
    spineModel = injector.tryGet<common::ISpineModel>();
    soundModel = injector.tryGet<common::ISoundModel>();
    settingModel = injector.tryGet<common::ISettingModel>();
    shopModel = injector.tryGet<common::IShopModel>();
    configModel = injector.tryGet<common::IConfigModel>();
}

void MobileTexasGiftMediator::onRegister() {
    auto& v = view();
    v.managerPlayerModel = managerPlayerModel;
    v.soundModel = soundModel;
    v.spineModel = spineModel;
    v.settingModel = settingModel;
    v.shopModel = shopModel;
    const auto user = mainUserModel ? mainUserModel->UserItem() : nullptr;
    // A missing user model, a missing user and an unset key all end as an empty string, and
    // missing image settings end as a default item.
    v.myUserKey = user ? user->UserKey.value_or(std::string()) : std::string();
    const auto images = configModel ? configModel->ImageConfig() : nullptr;
    v.ImageConfig = images ? *images : common::ImageConfigItem{};
    // The fields are filled before Init runs, and gifts are listened for only after it.
    v.Init();
    listen(dispatcher(), common::RoomGiftModel::ROOM_GIFT_UPDATE,
           [this](const std::optional<protocol::PlayGiftItem>& gift) {
               // An update may come without a gift and is then ignored.
               if (gift) {
                   view().AddGift(*gift);
               }
           });
}

}  // namespace quorva::games::texas
