/*
 * Declares the mediator of the full room list: inject collects its services, and onRegister hands
 * some of them to the view and subscribes the handlers. inject has to run first, because
 * onRegister dereferences the model at once.
 */
#pragma once

#include <memory>

#include "common/crosscontext/IRoomListModel.h"
#include "common/models/SoundModel.h"
#include "common/views/IViewModel.h"
#include "lobby/roomlist/IRoomListStateMachine.h"
#include "lobby/roomlist/MobileRoomListView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::lobby {

// Joins the tapped room, closes, refreshes the game's rooms and sends the
// create-room form (60); shows the module's "error_message" in the form.
class MobileRoomListMediator : public ioc::MediatorFor<MobileRoomListView> {
  public:
    void inject(ioc::Injector& injector) {
        model = injector.get<common::IRoomListModel>();
        stateMachine = injector.get<IRoomListStateMachine>();
        viewModel = injector.get<common::IViewModel>();
        // The sound model may be absent: the view tests it before each click sound.
        soundModel = injector.tryGet<common::ISoundModel>();
    }
    void onRegister() override;

    void join(const ioc::Event& evt);
    void close();
    void EventCreateRoom(const ioc::Event& evt);
    void OnRefresh();
    void ModelUpdate();
    void EventErrorMessage(const ioc::Event& evt);

    std::shared_ptr<common::IRoomListModel> model;
    std::shared_ptr<IRoomListStateMachine> stateMachine;
    std::shared_ptr<common::IViewModel> viewModel;
    std::shared_ptr<common::ISoundModel> soundModel;

  private:
    // Shared by join, close and refresh; EventCreateRoom dispatches its own removal by the prefab
    // constant.
    void removeScreen();
};

}  // namespace quorva::lobby
