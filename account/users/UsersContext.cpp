/*
 * Fills the users module's injector, mediation binder and command binder on top of what the base
 * context maps. The models and the state machine are singletons, so the commands and mediators
 * that ask for their interfaces share one instance. The state machine announces its states as
 * events on the context, and the bindings here turn three of those events into commands.
 */
#include "account/users/UsersContext.h"

#include "account/users/UserInfoHandler.h"
#include "account/users/UserInfoModel.h"
#include "account/users/UserModel.h"
#include "account/users/UsersCommands.h"
#include "account/users/UsersEvent.h"
#include "account/users/UsersStateMachine.h"
#include "account/users/UsersViewModel.h"
#include "account/users/views/UsersScreens.h"
#include "common/context/EventNames.h"
#include "common/lifecycle/ModuleStartCommand.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::account {

void UsersContext::mapBindings() {
    ModuleContext::mapBindings();
    const std::string showUserInfo(UsersEvent::SHOW_USER_INFO.name());
    bridge().unbind(showUserInfo);
    bridge().bind(showUserInfo);

    auto& in = injector();
    in.bindSingleton<common::IViewModel, UsersViewModel>();
    in.bindSingleton<IUserModel, UserModel>();
    in.bindSingleton<IUserInfoModel, UserInfoModel>();
    in.bindSingleton<IUsersStateMachine, UsersStateMachine>();

    UsersScreens::BindMediators(mediationBinder());

    using T = UsersTrigger;
    auto& c = commandBinder();
    // These keys are the enumerator names that UsersStateMachine::Entered dispatches, so both
    // sides must take them from the same trigger.
    c.bind<UsersInitializeStateCommand>(fsm::enumName(T::state_initialize));
    c.bind<AssetLoadingStateCommand>(fsm::enumName(T::state_asset_loading));
    c.bind<AssetLoadedStateCommand>(fsm::enumName(T::state_asset_loaded));
    c.bind<UserInfoHandler>(static_cast<std::int32_t>(protocol::ClientOperationCode::UserInfo));
    c.bind<ShowUserInfoCommand>(showUserInfo);
    c.bindOnce<common::ModuleStartCommand, UsersStartCommand>(common::QRContextEvent::START);
}

}  // namespace quorva::account
