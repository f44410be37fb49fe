#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "common/config/IConfigModel.h"
#include "common/crosscontext/IRoomListModel.h"
#include "common/models/IMainUserModel.h"
#include "common/views/IViewModel.h"
#include "lobby/roomlist/IRoomListStateMachine.h"
#include "lobby/roomlist/MobileRoomListViewController.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::lobby {

// Adds the room screen of a fetched room list: on every state change it reads
// the machine's state and, in show_room_list, adds the screen RoomScreenFor
// names. Other states add nothing.
class MobileRoomListViewControllerMediator : public ioc::MediatorFor<MobileRoomListViewController> {
  public:
    void inject(ioc::Injector& injector) {
        SM = injector.get<IRoomListStateMachine>();
        viewModel = injector.get<common::IViewModel>();
        mainUserModel = injector.get<common::IMainUserModel>();
        roomListModel = injector.get<common::IRoomListModel>();
        configModel = injector.get<common::IConfigModel>();
    }
    void onRegister() override;

    // "RoomListPrefab" for a game other than dice, slots, sicbo and video
    // chat, an ordinary player and a server that limits joining; else
    // "RoomListPrefab_Ex".
    static std::string_view RoomScreenFor(std::int32_t gameType, bool staff, bool joinRoomLimited);

    std::shared_ptr<IRoomListStateMachine> SM;
    std::shared_ptr<common::IViewModel> viewModel;
    std::shared_ptr<common::IMainUserModel> mainUserModel;
    std::shared_ptr<common::IRoomListModel> roomListModel;
    std::shared_ptr<common::IConfigModel> configModel;

  private:
    void StateChange();
    void ShowRoomList();
};

}  // namespace quorva::lobby
