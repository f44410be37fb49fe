#pragma once

#include <memory>

#include "common/crosscontext/IMainStateMachine.h"
#include "common/service/IQuorvaServerService.h"
#include "common/views/IViewModel.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Injector.h"
#include "protocol/shared/AccountItems.h"

// The work of the states from connect to load_module_list.
namespace quorva::main {

// "state_connect": the connect screen waits for the player; logs its template.
class ConnectStateCommand final : public ioc::Command {
  public:
    static constexpr const char* ConnectPrefab = "ConnectPrefab";

    void inject(ioc::Injector& injector) { viewModel = injector.get<common::IViewModel>(); }
    void execute() override;

    std::shared_ptr<common::IViewModel> viewModel;
};

// "state_connect_waiting": starts the connection (operation code 33).
class ConnectWaitingStateCommand final : public ioc::Command {
  public:
    void execute() override;
};

// "state_connect_success": asks for the module list.
class ConnectSuccessStateCommand final : public ioc::Command {
  public:
    void inject(ioc::Injector& injector) { MSM = injector.get<common::IMainStateMachine>(); }
    void execute() override;

    std::shared_ptr<common::IMainStateMachine> MSM;
};

// "state_connect_fail": the login screen's error text, with the reason of a
// connect the server service refused.
class ConnectErrorStateCommand final : public ioc::Command {
  public:
    void inject(ioc::Injector& injector) {
        LoginItem = injector.get<protocol::LoginItem>();
        serverService = injector.tryGet<common::IQuorvaServerService>();
    }
    void execute() override;

    std::shared_ptr<protocol::LoginItem> LoginItem;
    std::shared_ptr<common::IQuorvaServerService> serverService;
};

// "state_load_module_list": operation code 43.
class LoadModuleListStateCommand final : public ioc::Command {
  public:
    void execute() override;
};

}  // namespace quorva::main
