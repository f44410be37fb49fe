#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "common/crosscontext/IMainStateMachine.h"
#include "common/screens/IPrefabModel.h"
#include "common/service/IQuorvaServerService.h"
#include "lobby/flow/MainViewControllerView.h"
#include "lobby/flow/ScreenFailure.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "protocol/shared/AccountItems.h"

namespace quorva::lobby {

// One screen change of a state's row.
struct ScreenStep {
    enum class Op {
        Add,                // the view description's screen of that name
        Remove,             // by name
        AddBuiltInWaiting,  // the waiting overlay built into the client
        AddBuiltInConnectFail,
        AddLoginFailure,  // the user-name screen for return code 10, else the login error screen
    };
    Op op;
    std::string_view name;
};

// Adds and removes the main module's screens as the application changes state.
class MainViewControllerMediator : public ioc::MediatorFor<MainViewControllerView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    void OnClickTest();
    void StateChange();

    // The screen changes of a state, in order.
    static std::span<const ScreenStep> StepsOf(common::MainStates state);

    std::shared_ptr<common::IQuorvaServerService> ServerService;
    std::shared_ptr<common::IMainStateMachine> MSM;
    std::shared_ptr<protocol::LoginItem> LoginItem;
    std::shared_ptr<ScreenFailure> Failure;
    std::shared_ptr<common::IPrefabModel> Screens;

  private:
    void OnFailure(const std::string& reason);
};

}  // namespace quorva::lobby
