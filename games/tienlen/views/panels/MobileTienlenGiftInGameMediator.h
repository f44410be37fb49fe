#pragma once

#include <memory>

#include "games/tienlen/views/panels/MobileTienlenGiftInGameView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "protocol/shared/UserItem.h"

namespace quorva::games::tienlen {

// Hands the in-game gift panel its models and the room's dispatcher, opens it
// on "show_gift_panel", closes it when the player's own gift arrives, and
// keeps the target's picture current on "room_user_update".
class MobileTienlenGiftInGameMediator : public ioc::MediatorFor<MobileTienlenGiftInGameView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    void ReceiveGift(const ioc::Event& event);
    void UpdateProfile(const protocol::UserItem& user);

    std::shared_ptr<ITienlenGiftModel> GiftModel;
    std::shared_ptr<common::IMainUserModel> UserModel;
    std::shared_ptr<ITienLenGameModel> GameModel;
    std::shared_ptr<common::IBankModel> BankModel;
    std::shared_ptr<common::ISpineModel> SpineModel;
    std::shared_ptr<common::ISoundModel> RoomSoundModel;
    std::shared_ptr<common::ICurrentRoomUserInfo> currentRoomUserInfo;
    std::shared_ptr<common::IRoomUserListModel> roomUserListModel;
    std::shared_ptr<ioc::EventDispatcher> roomDispatcher;
};

}  // namespace quorva::games::tienlen
