#pragma once

#include <memory>

#include "common/config/IConfigModel.h"
#include "common/crosscontext/IFriendListModel.h"
#include "common/models/SoundModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "social/friends/models/ICurrentFriendModel.h"
#include "social/friends/models/IFriendConfirmModel.h"
#include "social/friends/models/IFriendNotificationModel.h"
#include "social/friends/statemachine/IFriendStateMachine.h"
#include "social/friends/views/MobileFriendListView.h"

namespace quorva::social {

// The friend list panel's mediator: hands the models to the view, turns row
// presses into the screen flow's events and deny-all into its confirm
// dialog, and follows the list, current-friend and tab events. While it is
// registered the window counts as shown.
class MobileFriendListMediator : public ioc::MediatorFor<MobileFriendListView> {
  public:
    void inject(ioc::Injector& injector) {
        FriendsModel = injector.get<common::IFriendListModel>();
        ConfigModel = injector.tryGet<common::IConfigModel>();
        FSM = injector.get<IFriendStateMachine>();
        currentFriendModel = injector.get<ICurrentFriendModel>();
        friendNotiModel = injector.get<IFriendNotificationModel>();
        soundModel = injector.tryGet<common::ISoundModel>();
        confirmModel = injector.get<IFriendConfirmModel>();
    }
    void onRegister() override;
    void onRemove() override;

    std::shared_ptr<common::IFriendListModel> FriendsModel;
    std::shared_ptr<common::IConfigModel> ConfigModel;
    std::shared_ptr<IFriendStateMachine> FSM;
    std::shared_ptr<ICurrentFriendModel> currentFriendModel;
    std::shared_ptr<IFriendNotificationModel> friendNotiModel;
    std::shared_ptr<common::ISoundModel> soundModel;
    std::shared_ptr<IFriendConfirmModel> confirmModel;

  private:
    std::string state() const;
    void OnCellClick(const common::FriendEntry& entry);
    void OnDenyAllClick();
};

}  // namespace quorva::social
