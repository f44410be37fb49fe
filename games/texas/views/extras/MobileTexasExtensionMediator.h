#pragma once

#include <memory>

#include "games/texas/views/extras/MobileTexasExtensionView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::texas {

// Hands the player panel its models and the room's dispatcher, opens it on
// "show_gift_panel", relays its screens as "prefab_add", closes it on the
// own gift, shows a refused gift, and follows the selected player's profile
// and the table's state.
class MobileTexasExtensionMediator : public ioc::MediatorFor<MobileTexasExtensionView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<ITexasExtensionModel> GiftModel;
    std::shared_ptr<common::IMainUserModel> UserModel;
    std::shared_ptr<ITexasHoldemTableModel> TableModel;
    std::shared_ptr<IManagerPlayerModel> ManagerPlayerModel;
    std::shared_ptr<common::IBankModel> BankModel;
    std::shared_ptr<common::ISoundModel> RoomSoundModel;
    std::shared_ptr<common::ISpineModel> SpineModel;
    std::shared_ptr<common::ICurrentRoomUserInfo> currentRoomUserInfo;
    std::shared_ptr<common::IRoomUserListModel> roomUserListModel;
    std::shared_ptr<ioc::EventDispatcher> roomDispatcher;
};

}  // namespace quorva::games::texas
