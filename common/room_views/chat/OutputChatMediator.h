#pragma once

#include <memory>

#include "common/config/IConfigModel.h"
#include "common/models/IMainUserModel.h"
#include "common/models/SoundModel.h"
#include "common/room_views/chat/OutputChatView.h"
#include "common/rooms/RoomChatModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "platform/ui/Sprite.h"

namespace quorva::common {

// Feeds the chat list from the room: new lines, freezes and user changes;
// turns avatar and join clicks into profile and join requests.
class OutputChatMediator : public ioc::MediatorFor<OutputChatView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    void ShowRoomUserInfo(const ioc::Event& evt);
    void OnJoinRoomView(const ioc::Event& evt);
    void OnServerClearChat();
    void ReceiveChat(const ioc::Event& evt);
    void OnTriggerFreeze(const ioc::Event& evt);
    void UpdateUser(const ioc::Event& evt);

    std::shared_ptr<IRoomChatModel> roomChatModel;
    std::shared_ptr<IMainUserModel> userModel;
    std::shared_ptr<ISoundModel> roomSoundModel;
    std::shared_ptr<IConfigModel> ConfigModel;
    std::shared_ptr<ui::SpriteSource> AssetBundleModel;
};

}  // namespace quorva::common
