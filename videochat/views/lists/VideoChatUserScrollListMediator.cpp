/*
 * Links the room user list view to the shared user list and the role models, and turns its
 * force-leave event into a request followed by closing the settings screen.
 */
#include "videochat/views/lists/VideoChatUserScrollListMediator.h"

#include <any>
#include <string>

#include "common/context/EventNames.h"
#include "protocol/videochat/VideoChatCodes.h"
#include "videochat/VideoChatViewModel.h"

namespace quorva::videochat {

void VideoChatUserScrollListMediator::inject(ioc::Injector& injector) {
    roomUserListModel = injector.tryGet<common::IRoomUserListModel>();
    mcUserModel = injector.tryGet<IMCUserModel>();
    RoomItem = injector.tryGet<protocol::RoomItem>();
    mainUserModel = injector.tryGet<common::IMainUserModel>();
}

void VideoChatUserScrollListMediator::onRegister() {
    auto& v = view();
    if (RoomItem) {
        v.RoomItem = *RoomItem;
    }
    v.mainUserModel = mainUserModel;
    v.mcModel = mcUserModel;
    listen(v.viewDispatcher(), VideoChatUsersScrollListView::FORCE_LEAVE_ROOM_EVENT,
           [this](const std::string& name) {
               // The operation code itself serves as the event key, as a 32-bit integer, and the
               // name travels inside a std::any.
               dispatcher().dispatch(
                   static_cast<std::int32_t>(protocol::VideoChatOperationCode::ForceLeaveRoom),
                   std::any(name));
               dispatcher().dispatch(common::PrefabEvent::REMOVE,
                                     std::string(VideoChatViewModel::VideoChatSetting));
           });
    if (roomUserListModel) {
        // Shares ownership with the model while pointing at its user list, so nothing is copied
        // here.
        v.DataList = std::shared_ptr<const std::vector<protocol::UserItem>>(
            roomUserListModel, &roomUserListModel->Users());
    }
    // Comes last because Init reads the list size and the roles straight away.
    v.Init();
}

}  // namespace quorva::videochat
