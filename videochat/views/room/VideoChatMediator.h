#pragma once

#include <memory>

#include "common/views/IViewModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "videochat/models/VideoChatModel.h"
#include "videochat/models/VideoChatUserModel.h"
#include "videochat/statemachine/IVideoChatStateMachine.h"
#include "videochat/views/room/VideoChatView.h"

namespace quorva::videochat {

// Turns the room screen's buttons into stage triggers, gifts, the buy-in
// and the settings screen; shows the credit and the pot as they change. It
// also brings the room's shared bottom bar and title bar (with Leave).
class VideoChatMediator : public ioc::MediatorFor<VideoChatView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<IVideoChatStateMachine> SM;
    std::shared_ptr<IVideoChatModel> videoChatModel;
    std::shared_ptr<IVideoChatUserModel> videoChatUserModel;
    std::shared_ptr<common::IViewModel> viewModel;

  private:
    std::int64_t credit() const;
    void showBuyIn();
    void addScreen(std::string_view name);
};

}  // namespace quorva::videochat
