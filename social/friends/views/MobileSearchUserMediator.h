#pragma once

#include <memory>

#include "common/crosscontext/IFriendListModel.h"
#include "common/models/SoundModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "social/friends/models/ICurrentFriendModel.h"
#include "social/friends/models/IForwardUserModel.h"
#include "social/friends/models/ISearchUserModel.h"
#include "social/friends/statemachine/IFriendStateMachine.h"
#include "social/friends/views/MobileSearchUserView.h"

namespace quorva::social {

// The search box's mediator: a search clears the current and forwarded users,
// opens the result screen over the friend's card, chat and bar and asks the
// machine; leaving search mode clears the forwarded user and the model. The
// cover goes when the machine is back in `ready`.
class MobileSearchUserMediator : public ioc::MediatorFor<MobileSearchUserView> {
  public:
    void inject(ioc::Injector& injector) {
        FSM = injector.get<IFriendStateMachine>();
        SearchUserModel = injector.get<ISearchUserModel>();
        forwardUserModel = injector.get<IForwardUserModel>();
        currentFriendModel = injector.get<ICurrentFriendModel>();
        friendListModel = injector.get<common::IFriendListModel>();
        soundModel = injector.tryGet<common::ISoundModel>();
    }
    void onRegister() override;
    void onRemove() override;

    std::shared_ptr<IFriendStateMachine> FSM;
    std::shared_ptr<ISearchUserModel> SearchUserModel;
    std::shared_ptr<IForwardUserModel> forwardUserModel;
    std::shared_ptr<ICurrentFriendModel> currentFriendModel;
    std::shared_ptr<common::IFriendListModel> friendListModel;
    std::shared_ptr<common::ISoundModel> soundModel;

  private:
    void OnSearch(const protocol::SearchItem& item);
    void OnExitSearch();
};

}  // namespace quorva::social
