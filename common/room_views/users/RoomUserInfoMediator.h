#pragma once

#include <memory>

#include "common/config/IConfigModel.h"
#include "common/models/IMainUserModel.h"
#include "common/models/SoundModel.h"
#include "common/room_views/users/RoomUserInfoView.h"
#include "common/rooms/RoomModels.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::common {

// The card's mediator: shows the current room user (none set: the card
// closes itself), follows updates of that user, and turns the card's buttons
// into the friends, give, gift and kick requests of the other modules.
class RoomUserInfoMediator : public ioc::MediatorFor<RoomUserInfoView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;
    void onRemove() override;

    std::shared_ptr<ICurrentRoomUserInfo> currentRoomUserInfo;
    std::shared_ptr<IMainUserModel> mainUserModel;
    std::shared_ptr<ISoundModel> roomSoundModel;
    std::shared_ptr<IConfigModel> configModel;

  private:
    protocol::UserItem current() const;
    void close();
    void kick(protocol::KickTypeCode type);
    void onUserUpdate(const protocol::UserItem& user);

    bool opened_ = false;
};

}  // namespace quorva::common
