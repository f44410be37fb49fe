#pragma once

#include <memory>

#include "common/models/IMainUserModel.h"
#include "common/rooms/RoomStateMachine.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "videochat/models/VideoChatModel.h"
#include "videochat/views/room/VideoChatSettingView.h"

namespace quorva::videochat {

// Fills the settings screen with the room, its setting and the roles, and
// turns each of its actions into the room's request; every action ends it.
class VideoChatSettingMediator : public ioc::MediatorFor<VideoChatSettingView> {
  public:
    // The invitation line's colour and its text before the room name.
    static constexpr std::string_view INVITE_COLOUR = "E80000";
    static constexpr std::string_view INVITE_TEXT = "Join ";

    void inject(ioc::Injector& injector);
    void onRegister() override;

    // The global chat line inviting to `room`.
    static protocol::ChatItem Invitation(const protocol::RoomItem& room);

    std::shared_ptr<IVideoChatModel> videoChatModel;
    std::shared_ptr<IMCUserModel> mcUserModel;
    std::shared_ptr<protocol::RoomItem> RoomItem;
    std::shared_ptr<common::IMainUserModel> mainUserModel;
    std::shared_ptr<common::IRoomStateMachine> roomStateMachine;
    std::shared_ptr<videocall::ICallFactory> callFactory;
    std::shared_ptr<settings::IKeyValueStore> deviceSettings;

  private:
    void close();
};

}  // namespace quorva::videochat
