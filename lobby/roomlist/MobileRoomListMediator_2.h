/*
 * Declares the mediator of the tiles screen, which takes its services in inject and passes most of
 * them on to the view in onRegister. The state machine and the view model stay here, for joining a
 * room and for finding the name of the screen to remove.
 */
#pragma once

#include <memory>

#include "common/views/IViewModel.h"
#include "lobby/roomlist/IRoomListStateMachine.h"
#include "lobby/roomlist/MobileRoomListView_2.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::lobby {

// Closes the tiles screen, joins a room through the machine, or sends the
// quick join (77) with the tapped level and closes at once.
class MobileRoomListMediator_2 : public ioc::MediatorFor<MobileRoomListView_2> {
  public:
    void inject(ioc::Injector& injector) {
        roomListModel = injector.get<common::IRoomListModel>();
        // Fetched with tryGet, as are the config and asset bundle models below, so these three may
        // be null; the other services are requested with get.
        soundModel = injector.tryGet<common::ISoundModel>();
        stateMachine = injector.get<IRoomListStateMachine>();
        viewModel = injector.get<common::IViewModel>();
        configModel = injector.tryGet<common::IConfigModel>();
        assetBundleModel = injector.tryGet<common::IAssetBundleModel>();
    }
    void onRegister() override;

    void OnClose();
    void OnJoin(const ioc::Event& evt);
    void OnQuickJoin(const ioc::Event& evt);

    std::shared_ptr<common::IRoomListModel> roomListModel;
    std::shared_ptr<common::ISoundModel> soundModel;
    std::shared_ptr<IRoomListStateMachine> stateMachine;
    std::shared_ptr<common::IViewModel> viewModel;
    std::shared_ptr<common::IConfigModel> configModel;
    std::shared_ptr<common::IAssetBundleModel> assetBundleModel;

  private:
    // The common last step of closing, joining and quick joining; the two joins reach it only with
    // a valid payload.
    void removeScreen();
};

}  // namespace quorva::lobby
