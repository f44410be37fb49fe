#pragma once

#include <memory>

#include "common/config/IConfigModel.h"
#include "common/context/IContextModel.h"
#include "common/models/SoundModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "social/friends/models/ICurrentFriendModel.h"
#include "social/friends/models/IFriendConfirmModel.h"
#include "social/friends/statemachine/IFriendStateMachine.h"
#include "social/friends/views/MobileFriendControlBarView.h"

namespace quorva::social {

// The control bar's mediator: the bar's clicks become the detail card, the
// room join (the window closes), the give dialog, the gift shop (the window
// closes) and the unfriend or block confirm dialog; "UPDATE_FRIEND_ITEM" of
// the shown entry refreshes the bar.
class MobileFriendControlBarMediator : public ioc::MediatorFor<MobileFriendControlBarView> {
  public:
    void inject(ioc::Injector& injector) {
        FSM = injector.get<IFriendStateMachine>();
        currentFriendModel = injector.get<ICurrentFriendModel>();
        confirmModel = injector.get<IFriendConfirmModel>();
        soundModel = injector.tryGet<common::ISoundModel>();
        contextModel = injector.tryGet<common::IContextModel>();
        configModel = injector.tryGet<common::IConfigModel>();
    }
    void onRegister() override;
    void onRemove() override;

    std::shared_ptr<IFriendStateMachine> FSM;
    std::shared_ptr<ICurrentFriendModel> currentFriendModel;
    std::shared_ptr<IFriendConfirmModel> confirmModel;
    std::shared_ptr<common::ISoundModel> soundModel;
    std::shared_ptr<common::IContextModel> contextModel;
    std::shared_ptr<common::IConfigModel> configModel;

  private:
    std::string state() const;
    void confirm(std::string_view type);
};

}  // namespace quorva::social
