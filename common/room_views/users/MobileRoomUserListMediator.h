#pragma once

#include <memory>
#include <vector>

#include "common/config/IConfigModel.h"
#include "common/models/IMainUserModel.h"
#include "common/models/SoundModel.h"
#include "common/room_views/users/MobileRoomUserListView.h"
#include "common/rooms/RoomUserListModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::common {

// Keeps the list's own copy of the room's users, sorted by raised hand
// (greatest first, joining order kept among equals), and refreshes it on
// every change of the room's user list; a row press asks for a profile.
class MobileRoomUserListMediator : public ioc::MediatorFor<MobileRoomUserListView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    static std::vector<protocol::UserItem> Sorted(const std::vector<protocol::UserItem>& users);

    std::shared_ptr<IRoomUserListModel> model;
    std::shared_ptr<IMainUserModel> mainUserModel;
    std::shared_ptr<ISoundModel> soundModel;
    std::shared_ptr<IConfigModel> configModel;

  private:
    void resort();
    void OnCellClicked(const protocol::UserItem& user);
};

}  // namespace quorva::common
