#pragma once

#include <memory>

#include "common/crosscontext/IRoomListModel.h"
#include "common/models/IMainUserModel.h"
#include "common/views/IViewModel.h"
#include "lobby/roomlist/CreateRoomView.h"
#include "lobby/roomlist/MobileCreateRoomView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::lobby {

// Closes the desktop create-room shell.
class CreateRoomMediator : public ioc::MediatorFor<CreateRoomView> {
  public:
    void inject(ioc::Injector& injector) { viewModel = injector.get<common::IViewModel>(); }
    void onRegister() override;

    std::shared_ptr<common::IViewModel> viewModel;
};

// The phone create-room form: sends 60 with the filled room, 61 and 62 for
// the operator actions, closes the form, and shows the module's errors. The
// form's game follows the listed rooms.
class MobileCreateRoomMediator : public ioc::MediatorFor<MobileCreateRoomView> {
  public:
    void inject(ioc::Injector& injector) {
        model = injector.get<common::IRoomListModel>();
        viewModel = injector.get<common::IViewModel>();
        soundModel = injector.tryGet<common::ISoundModel>();
        userModel = injector.tryGet<common::IMainUserModel>();
    }
    void onRegister() override;

    void close();
    void EventCreateRoom(const ioc::Event& evt);
    void CloseRoom(const ioc::Event& evt);
    void CloseAllRoom(const ioc::Event& evt);
    void ErrorMessage(const ioc::Event& evt);
    void modelUpdate();

    std::shared_ptr<common::IRoomListModel> model;
    std::shared_ptr<common::IViewModel> viewModel;
    std::shared_ptr<common::ISoundModel> soundModel;
    std::shared_ptr<common::IMainUserModel> userModel;
};

// Removes the active variant's "CreateRoomPrefab"; nothing without that entry.
void RemoveCreateRoomScreen(ioc::EventDispatcher& dispatcher, const common::IViewModel& views);

}  // namespace quorva::lobby
