#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "common/crosscontext/IFriendListModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "social/friends/models/ICurrentFriendModel.h"
#include "social/friends/statemachine/IFriendStateMachine.h"
#include "social/friends/views/MobileFriendViewController.h"

namespace quorva::social {

// The friends module's screen flow: the waiting overlay while an operation
// runs (by the machine's state, not the event's data), the right panel's
// detail card or chat with its bar, and the screens after each successful
// operation. It keeps acting while the window is closed.
class MobileFriendViewControllerMediator : public ioc::MediatorFor<MobileFriendViewController> {
  public:
    enum class Overlay { None, Add, Remove };
    struct Flow {
        Overlay overlay = Overlay::None;
        bool logged = true;
        bool detailAfter = false;  // "FriendDetailPrefab" added after the overlay goes
    };

    void inject(ioc::Injector& injector) {
        FSM = injector.get<IFriendStateMachine>();
        FriendModel = injector.get<common::IFriendListModel>();
        CurrentFriendModel = injector.get<ICurrentFriendModel>();
    }
    void onRegister() override;

    // What entering a state does to the screens.
    static Flow FlowOf(FriendStates state);

    void StateChange(const ioc::Event& event);
    void ShowFriendDetail(const common::FriendEntry& friendItem);
    void ShowFriendChat(const common::FriendEntry& friendItem);

    std::shared_ptr<IFriendStateMachine> FSM;
    std::shared_ptr<common::IFriendListModel> FriendModel;
    std::shared_ptr<ICurrentFriendModel> CurrentFriendModel;

  private:
    using Handler = void (MobileFriendViewControllerMediator::*)(const protocol::FriendItem&);
    void add(std::string_view name);
    void remove(std::string_view name);
    common::FriendEntry entryOf(const protocol::FriendItem& data) const;
    bool isCurrent(const protocol::FriendItem& data) const;

    void OnSendFriendRequestSuccess(const protocol::FriendItem& data);
    void OnAcceptFriendRequestSuccess(const protocol::FriendItem& data);
    void OnBlockFriendSuccess(const protocol::FriendItem& data);
    void OnDenyFriendSuccess(const protocol::FriendItem& data);
    void OnUnBlockFriendSuccess(const protocol::FriendItem& data);
    void OnUnFriendSuccess(const protocol::FriendItem& data);
};

}  // namespace quorva::social
