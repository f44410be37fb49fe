/*
 * Takes the models from the injector, passes them to the panel and then listens for VIP gift
 * events. The panel receives its models before Init and before the first event can reach it.
 */
#include "common/room_views/gifts/VipGiftMediator.h"

#include "common/gifts/GiftInGameEvent.h"

namespace quorva::common {

void VipGiftMediator::inject(ioc::Injector& injector) {
    roomUserListModel = injector.get<IRoomUserListModel>();
    roomSoundModel = injector.tryGet<ISoundModel>();
    SpineModel = injector.tryGet<ISpineModel>();
    settingModel = injector.tryGet<ISettingModel>();
}

void VipGiftMediator::onRegister() {
    auto& v = view();
    v.RoomUserListModel = roomUserListModel;
    v.soundModel = roomSoundModel;
    v.SpineModel = SpineModel;
    v.settingModel = settingModel;
    v.Init();
    listen(dispatcher(), ioc::EventKeyView(GiftInGameEvent::GiftVip), [this](const ioc::Event& e) {
        // The setting is read at each event, so a change applies to the next gift; without a
        // setting model no gift is queued.
        if (settingModel && settingModel->IsFullscreenGift()) {
            view().ShowGiftVip(e);
        }
    });
}

}  // namespace quorva::common
