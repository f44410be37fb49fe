#pragma once

#include <memory>

#include "common/crosscontext/ISettingModel.h"
#include "common/models/SoundModel.h"
#include "common/models/SpineModel.h"
#include "common/room_views/gifts/VipGiftView.h"
#include "common/rooms/RoomUserListModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::common {

// Hands the room's users, sound, animations and settings to the VIP gift
// panel and queues each "giftvip" while full-screen gifts are on at arrival;
// a gift that arrives while they are off is never kept.
class VipGiftMediator : public ioc::MediatorFor<VipGiftView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<IRoomUserListModel> roomUserListModel;
    std::shared_ptr<ISoundModel> roomSoundModel;
    std::shared_ptr<ISpineModel> SpineModel;
    std::shared_ptr<ISettingModel> settingModel;
};

}  // namespace quorva::common
