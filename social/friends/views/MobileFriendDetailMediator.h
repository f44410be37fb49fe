#pragma once

#include <memory>

#include "common/config/IConfigModel.h"
#include "common/context/IContextModel.h"
#include "common/crosscontext/IFriendListModel.h"
#include "common/models/IMainUserModel.h"
#include "common/models/SoundModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "social/friends/models/ICurrentFriendModel.h"
#include "social/friends/models/IFriendConfirmModel.h"
#include "social/friends/statemachine/IFriendStateMachine.h"
#include "social/friends/views/MobileFriendDetailView.h"

namespace quorva::social {

// The detail card's mediator: relationship clicks become the machine's
// operations (the card closes) or the confirm dialog; report, give, gift,
// coins, kicks, chat and follow go to their modules. "UPDATE_FRIEND_ITEM" of
// the shown entry is written back to the current-friend model and refreshes
// the card. The server decides staff rights.
class MobileFriendDetailMediator : public ioc::MediatorFor<MobileFriendDetailView> {
  public:
    void inject(ioc::Injector& injector) {
        MainUserModel = injector.get<common::IMainUserModel>();
        FSM = injector.get<IFriendStateMachine>();
        currentFriendModel = injector.get<ICurrentFriendModel>();
        FriendModel = injector.get<common::IFriendListModel>();
        confirmModel = injector.get<IFriendConfirmModel>();
        soundModel = injector.tryGet<common::ISoundModel>();
        configModel = injector.tryGet<common::IConfigModel>();
        contextModel = injector.tryGet<common::IContextModel>();
    }
    void onRegister() override;
    void onRemove() override;

    std::shared_ptr<common::IMainUserModel> MainUserModel;
    std::shared_ptr<IFriendStateMachine> FSM;
    std::shared_ptr<ICurrentFriendModel> currentFriendModel;
    std::shared_ptr<common::IFriendListModel> FriendModel;
    std::shared_ptr<IFriendConfirmModel> confirmModel;
    std::shared_ptr<common::ISoundModel> soundModel;
    std::shared_ptr<common::IConfigModel> configModel;
    std::shared_ptr<common::IContextModel> contextModel;

  private:
    std::string state() const;
    std::optional<protocol::UserItem> other() const;
    void operation(const ioc::Key<std::string>& event,
                   void (IFriendStateMachine::*op)(const std::string&), const char* name);
    void confirm(std::string_view type);
    void kick(protocol::KickTypeCode type);
};

}  // namespace quorva::social
