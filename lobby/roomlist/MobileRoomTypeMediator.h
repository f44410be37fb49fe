#pragma once

#include <memory>

#include "common/config/IConfigModel.h"
#include "common/views/IViewModel.h"
#include "lobby/roomlist/IRoomListStateMachine.h"
#include "lobby/roomlist/IRoomTypeModel.h"
#include "lobby/roomlist/MobileRoomTypeView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::lobby {

// Shows the game-type model's games in the first layout and asks the machine
// for the rooms of a tapped game; the list reloads on "room_type_update".
class MobileRoomTypeMediator : public ioc::MediatorFor<MobileRoomTypeView> {
  public:
    void inject(ioc::Injector& injector) {
        roomTypeModel = injector.get<IRoomTypeModel>();
        stateMachine = injector.get<IRoomListStateMachine>();
        ConfigModel = injector.get<common::IConfigModel>();
        viewModel = injector.get<common::IViewModel>();
    }
    void onRegister() override;

    std::shared_ptr<IRoomTypeModel> roomTypeModel;
    std::shared_ptr<IRoomListStateMachine> stateMachine;
    std::shared_ptr<common::IConfigModel> ConfigModel;
    std::shared_ptr<common::IViewModel> viewModel;

  private:
    void cellClick(const ioc::Event& event);
    void modelUpdate();
    void closeClick();
};

}  // namespace quorva::lobby
