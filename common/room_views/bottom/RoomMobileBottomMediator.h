#pragma once

#include <memory>

#include "common/crosscontext/ISettingModel.h"
#include "common/models/IMainUserModel.h"
#include "common/models/SoundModel.h"
#include "common/room_views/bottom/RoomMobileBottomView.h"
#include "common/rooms/RoomChatModel.h"
#include "common/views/IViewModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::common {

// The bottom bar's mediator: opens the list-and-chat panel and the friends
// screen, and previews incoming room lines in the balloon with the unread
// mark while the panel is closed and the player's room-chat setting is on.
class RoomMobileBottomMediator : public ioc::MediatorFor<RoomMobileBottomView> {
  public:
    static constexpr const char* FRIEND_MODULE = "FriendModule";
    static constexpr const char* FRIEND_PREFAB = "FriendPrefab";

    void inject(ioc::Injector& injector);
    void onRegister() override;

    void OnClickRoomChat();
    void OnClickFriend();
    void ReceiveChat(const ioc::Event& evt);
    // Whether a line goes to the balloon: setting on and panel closed, not
    // the player's own, and its kind's switch on.
    bool Previews(const protocol::ChatItem& line) const;

    std::shared_ptr<IViewModel> iViewModel;
    std::shared_ptr<IRoomChatModel> roomChatModel;
    std::shared_ptr<ISoundModel> soundModel;
    std::shared_ptr<IMainUserModel> mainUserModel;
    std::shared_ptr<ISettingModel> settingModel;
};

}  // namespace quorva::common
