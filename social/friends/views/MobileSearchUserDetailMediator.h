/*
 * Declares the mediator that stands between the searched-user card and the friends models. inject
 * fills the shared pointers, and onRegister then copies some of them into the view and uses the
 * rest itself. Relationship clicks are described as KeyedRow values, so that one listener body in
 * keyed serves them all, while confirm, kick and onListUpdate work on the user returned by
 * shown().
 */
#pragma once

#include <memory>
#include <string_view>

#include "common/config/IConfigModel.h"
#include "common/context/IContextModel.h"
#include "common/crosscontext/IFriendListModel.h"
#include "common/models/IMainUserModel.h"
#include "common/models/SoundModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "social/friends/models/IForwardUserModel.h"
#include "social/friends/models/IFriendConfirmModel.h"
#include "social/friends/statemachine/IFriendStateMachine.h"
#include "social/friends/views/MobileSearchUserDetailView.h"

namespace quorva::social {

// The searched-user card's mediator: the card's sixteen events become the
// machine's operations (several end search mode), the confirm dialog, or the
// other modules' screens. "Friend_User_Info" shows a user; "FRIEND_LIST_UPDATE"
// refreshes the shown user only. The server decides staff rights.
class MobileSearchUserDetailMediator : public ioc::MediatorFor<MobileSearchUserDetailView> {
  public:
    // The last three models are fetched with tryGet and may be left null, so code that uses them
    // has to cope with that. The others are used here without a null check.
    void inject(ioc::Injector& injector) {
        FSM = injector.get<IFriendStateMachine>();
        FriendModel = injector.get<common::IFriendListModel>();
        MainUserModel = injector.get<common::IMainUserModel>();
        confirmModel = injector.get<IFriendConfirmModel>();
        forwardUserModel = injector.get<IForwardUserModel>();
        soundModel = injector.tryGet<common::ISoundModel>();
        configModel = injector.tryGet<common::IConfigModel>();
        contextModel = injector.tryGet<common::IContextModel>();
    }
    void onRegister() override;
    void onRemove() override;

    std::shared_ptr<IFriendStateMachine> FSM;
    std::shared_ptr<common::IFriendListModel> FriendModel;
    std::shared_ptr<common::IMainUserModel> MainUserModel;
    std::shared_ptr<IFriendConfirmModel> confirmModel;
    std::shared_ptr<IForwardUserModel> forwardUserModel;
    std::shared_ptr<common::ISoundModel> soundModel;
    std::shared_ptr<common::IConfigModel> configModel;
    std::shared_ptr<common::IContextModel> contextModel;

  private:
    using Op = void (IFriendStateMachine::*)(const std::string&);
    // One relationship click: which view event starts it, which machine operation receives the
    // user key, and what happens to the screens afterwards.
    struct KeyedRow {
        const ioc::Key<std::string>* event;
        Op op;
        // Used for the log line only.
        const char* name;
        bool removeDetail;
        bool exitSearch;
    };
    void keyed(const KeyedRow& row);
    void confirm(std::string_view type);
    void kick(protocol::KickTypeCode type);
    void onListUpdate(const ioc::Event& event);
    // A reference into the view, not a copy: after a ViewUpdate it shows the new user, and it is
    // empty until the first one.
    const std::optional<protocol::UserItem>& shown() const { return view().currentUserItem; }
};

}  // namespace quorva::social
