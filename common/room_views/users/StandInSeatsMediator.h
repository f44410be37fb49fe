#pragma once

#include <memory>
#include <string>

#include "common/models/IMainUserModel.h"
#include "common/room_views/users/StandInSeatsView.h"
#include "common/rooms/RoomModels.h"
#include "common/rooms/RoomUserListModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::common {

// Seats the room's users on the stand-in table and opens what a seat press
// asks: the own profile, another user's room card, or "Player not found."
// for a user no longer in the room.
class StandInSeatsMediator : public ioc::MediatorFor<StandInSeatsView> {
  public:
    static constexpr const char* PLAYER_NOT_FOUND = "Player not found.";

    void inject(ioc::Injector& injector);
    void onRegister() override;
    void OnSeatClick(const std::string& userKey);

    std::shared_ptr<IRoomUserListModel> model;
    std::shared_ptr<ICurrentRoomUserInfo> currentRoomUserInfo;
    std::shared_ptr<IMainUserModel> mainUserModel;
};

}  // namespace quorva::common
