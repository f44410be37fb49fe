#pragma once

#include <memory>

#include "common/models/IMainUserModel.h"
#include "common/rooms/RoomUserListModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "protocol/shared/UserItem.h"
#include "videochat/models/MCUserModel.h"
#include "videochat/views/lists/VideoChatUsersScrollListView.h"

namespace quorva::videochat {

// Hands the room user list the room's users and the roles; a valid typed
// name becomes the force-leave request (108) and closes the settings screen.
class VideoChatUserScrollListMediator : public ioc::MediatorFor<VideoChatUsersScrollListView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<common::IRoomUserListModel> roomUserListModel;
    std::shared_ptr<IMCUserModel> mcUserModel;
    std::shared_ptr<protocol::RoomItem> RoomItem;
    std::shared_ptr<common::IMainUserModel> mainUserModel;
};

}  // namespace quorva::videochat
