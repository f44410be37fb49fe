/*
 * Declares the mediator that stands between the chat input bar and the shared models, which it
 * holds by shared ownership so they last as long as it does. Each send method reports through its
 * bool whether the line went out. For a refused line the view has to hear RefuseSend while its
 * event is still being handled, because ChatSubmit tests that flag as soon as dispatch returns and
 * otherwise empties the field.
 */
#pragma once

#include <memory>
#include <string>

#include "common/config/IConfigModel.h"
#include "common/crosscontext/IBankModel.h"
#include "common/models/IMainUserModel.h"
#include "common/models/SoundModel.h"
#include "common/room_views/chat/InputChatView.h"
#include "common/rooms/RoomChatModel.h"
#include "common/rooms/RoomStateMachine.h"
#include "common/rooms/RoomUserListModel.h"
#include "common/views/IViewModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "platform/ui/Sprite.h"

namespace quorva::common {

// Sends what the input bar raises through the room's chat triggers, after the
// gem and guest rules; keeps the bar's title and freeze switch current.
class InputChatMediator : public ioc::MediatorFor<InputChatView> {
  public:
    static constexpr std::string_view GUEST_REFUSED = "Guest Player can not use room chat.";
    static constexpr std::string_view GEM_REFUSED = "Gem Players Only.";
    static constexpr std::string_view SLOW_DOWN = "Please Slow Down!!!";

    void inject(ioc::Injector& injector);
    void onRegister() override;

    // Each answers whether the line went out.
    bool SendRoomChatText(const std::string& text);
    // ChatSubmit picks the public event by a leading '!' and passes the text whole, so the mark is
    // still its first character.
    bool SendPublicChatText(const std::string& text);
    bool SendSticker(const std::string& key);
    void NotificationClick();
    void BackGroundClick();

    std::shared_ptr<IMainUserModel> userModel;
    std::shared_ptr<IRoomChatModel> roomChatModel;
    std::shared_ptr<IRoomStateMachine> roomStateMachine;
    std::shared_ptr<IViewModel> iViewModel;
    std::shared_ptr<IConfigModel> ConfigModel;
    std::shared_ptr<ISoundModel> soundModel;
    std::shared_ptr<IRoomUserListModel> roomUserListModel;
    std::shared_ptr<IBankModel> bankModel;
    std::shared_ptr<ui::SpriteSource> AssetBundleModel;

  private:
    bool joined() const;
    bool guestRefused();
    protocol::ChatItem styled(protocol::ChatTypeCode type, const std::string& text) const;
};

}  // namespace quorva::common
