#pragma once

#include <memory>

#include "common/models/IMainUserModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "protocol/shared/UserItem.h"
#include "videochat/models/MCUserModel.h"
#include "videochat/statemachine/IVideoChatStateMachine.h"
#include "videochat/views/lists/McScrollListView.h"

namespace quorva::videochat {

// Hands the host list its model's list and the roles; a valid typed name
// becomes the host update (106) and closes the settings screen.
class McScrollListMediator : public ioc::MediatorFor<McScrollListView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<IVideoChatStateMachine> SM;
    std::shared_ptr<IMCUserModel> mcUserModel;
    std::shared_ptr<protocol::RoomItem> RoomItem;
    std::shared_ptr<common::IMainUserModel> mainUserModel;
};

}  // namespace quorva::videochat
