#pragma once

#include <memory>

#include "common/config/IConfigModel.h"
#include "common/context/IContextModel.h"
#include "common/context/IModuleModel.h"
#include "common/crosscontext/IMainStateMachine.h"
#include "common/crosscontext/IPlayerPrefsService.h"
#include "common/screens/IPrefabModel.h"
#include "common/service/IQuorvaServerService.h"
#include "common/views/IViewModel.h"
#include "main/signin/ISocialLoginService.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Injector.h"
#include "platform/settings/ICredentialStore.h"
#include "platform/settings/IKeyValueStore.h"
#include "protocol/shared/AccountItems.h"

// The work of the lobby, logout, disconnected and restart states.
namespace quorva::main {

// "state_ready"; the lobby reacts to the state change itself.
class ReadyStateCommand final : public ioc::Command {
  public:
    void execute() override;
};

// "state_logout": operation code 31.
class LogoutStateCommand final : public ioc::Command {
  public:
    void execute() override;
};

// "state_logout_success": disconnects, signs out of the provider and forgets
// the login (and the platform sign-in's user id).
class LogoutSuccessStateCommand final : public ioc::Command {
  public:
    void inject(ioc::Injector& injector);
    void execute() override;

    std::shared_ptr<common::IQuorvaServerService> serverService;
    std::shared_ptr<common::IPlayerPrefsService> playerPrefs;
    std::shared_ptr<protocol::LoginItem> LoginItem;
    std::shared_ptr<settings::IKeyValueStore> store;
    std::shared_ptr<settings::ICredentialStore> credentials;
    std::shared_ptr<ISocialLoginService> socialService;
};

// "state_disconnected": logs only; the clean-up comes with the restart.
class DisconnectedStateCommand final : public ioc::Command {
  public:
    void execute() override;
};

// "reconnect" and "action_reconnect": clears the main models and restarts
// the road from initialize.
class ReconnectCommand final : public ioc::Command {
  public:
    void inject(ioc::Injector& injector);
    void execute() override;

    std::shared_ptr<common::IPrefabModel> prefabModel;
    std::shared_ptr<common::IViewModel> viewModel;
    std::shared_ptr<common::IContextModel> contextModel;
    std::shared_ptr<common::IModuleModel> moduleModel;
    std::shared_ptr<common::IConfigModel> configModel;
    std::shared_ptr<common::IMainStateMachine> MSM;
};

}  // namespace quorva::main
