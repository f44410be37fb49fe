/*
 * Supplies the gift view with its models, then forwards room gifts to it. inject has to run before
 * onRegister, which copies the fetched pointers into the view.
 */
#include "videochat/views/gifts/VideoChatGiftMediator.h"

#include "common/rooms/RoomModels.h"
#include "platform/log/Log.h"

namespace quorva::videochat {

void VideoChatGiftMediator::inject(ioc::Injector& injector) {
    mainUserModel = injector.tryGet<common::IMainUserModel>();
    spineModel = injector.tryGet<common::ISpineModel>();
    soundModel = injector.tryGet<common::ISoundModel>();
    shopModel = injector.tryGet<common::IShopModel>();
    settingModel = injector.tryGet<common::ISettingModel>();
}

void VideoChatGiftMediator::onRegister() {
    auto& v = view();
    v.myUserItem = mainUserModel ? mainUserModel->UserItem() : nullptr;
    v.spineModel = spineModel;
    v.soundModel = soundModel;
    v.shopModel = shopModel;
    v.settingModel = settingModel;
    // Comes after the models are set and before listening starts, so Init finds them in place and
    // no gift arrives through this listener ahead of it.
    v.Init();
    listen(dispatcher(), common::RoomGiftModel::ROOM_GIFT_UPDATE,
           [this](const std::optional<protocol::PlayGiftItem>& gift) {
               if (!gift) {
                   log::info("VideoChatGiftMediator:: a room gift that is no gift, dropped");
                   return;
               }
               view().AddGift(*gift);
           });
}

}  // namespace quorva::videochat
