/*
 * Feeds the gift view its models, the player's own key and the image settings, then ties it to two
 * room events. The fields are set before Init and the listeners are added after it, so no event
 * reaches the view through them before it is set up. A gift update becomes AddGift, and a state
 * change goes to GameStateChange.
 */
#include "games/tienlen/views/panels/MobileTienLenGiftMediator.h"

#include "common/rooms/RoomModels.h"
#include "games/tienlen/TienLenEvent.h"

namespace quorva::games::tienlen {

void MobileTienLenGiftMediator::inject(ioc::Injector& injector) {
    mainUserModel = injector.tryGet<common::IMainUserModel>();
    spineModel = injector.tryGet<common::ISpineModel>();
    soundModel = injector.tryGet<common::ISoundModel>();
    settingModel = injector.tryGet<common::ISettingModel>();
    shopModel = injector.tryGet<common::IShopModel>();
    configModel = injector.tryGet<common::IConfigModel>();
}

void MobileTienLenGiftMediator::onRegister() {
    auto& v = view();
    v.soundModel = soundModel;
    v.spineModel = spineModel;
    v.settingModel = settingModel;
    v.shopModel = shopModel;
    const auto user = mainUserModel ? mainUserModel->UserItem() : nullptr;
    // A missing model, user or key ends as an empty key, which the view's seatOf matches to no
    // seat.
    v.myUserKey = user ? user->UserKey.value_or(std::string()) : std::string();
    const auto images = configModel ? configModel->ImageConfig() : nullptr;
    // Without a config model or image settings the view works with default ones.
    v.ImageConfigItem = images ? *images : common::ImageConfigItem{};
    v.Init();
    auto& d = dispatcher();
    listen(d, common::RoomGiftModel::ROOM_GIFT_UPDATE,
           [this](const std::optional<protocol::PlayGiftItem>& gift) {
               // The update can carry no gift, and then the view is left alone.
               if (gift) {
                   view().AddGift(*gift);
               }
           });
    listen(d, TienLenEvent::Events::TIENLEN_GAME_STATE_CHANGED,
           [this](const std::int32_t& state) { view().GameStateChange(state); });
}

}  // namespace quorva::games::tienlen
