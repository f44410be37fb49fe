#pragma once

#include <memory>

#include "common/config/IConfigModel.h"
#include "common/crosscontext/IFriendListModel.h"
#include "common/models/IMainUserModel.h"
#include "common/models/SoundModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "social/friends/models/ISearchUserModel.h"
#include "social/friends/statemachine/IFriendStateMachine.h"
#include "social/friends/views/MobileSearchUserListView.h"
#include "social/friends/views/MobileSearchUserView.h"

namespace quorva::social {

// The result list's mediator: a selected row goes to the card as
// "Friend_User_Info"; load-more asks the machine for the next page (limit
// 50); the model's events redraw the list. When the machine reaches `error`
// or `ready` with no page appended, the paging row is freed.
class MobileSearchUserListMediator : public ioc::MediatorFor<MobileSearchUserListView> {
  public:
    void inject(ioc::Injector& injector) {
        FSM = injector.get<IFriendStateMachine>();
        SearchUserModel = injector.get<ISearchUserModel>();
        friendListModel = injector.get<common::IFriendListModel>();
        mainUserModel = injector.get<common::IMainUserModel>();
        soundModel = injector.tryGet<common::ISoundModel>();
        configModel = injector.tryGet<common::IConfigModel>();
    }
    void onRegister() override;
    void onRemove() override;

    std::shared_ptr<IFriendStateMachine> FSM;
    std::shared_ptr<ISearchUserModel> SearchUserModel;
    std::shared_ptr<common::IFriendListModel> friendListModel;
    std::shared_ptr<common::IMainUserModel> mainUserModel;
    std::shared_ptr<common::ISoundModel> soundModel;
    std::shared_ptr<common::IConfigModel> configModel;

  private:
    std::string state() const;
    void OnLoadMore();
};

}  // namespace quorva::social
