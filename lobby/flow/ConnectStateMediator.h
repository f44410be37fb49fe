/*
 * Declares the mediator between the terms-and-connect screen and the main state machine,
 * configuration, settings and browser.
 */
#pragma once

#include <memory>

#include "common/config/IConfigModel.h"
#include "common/crosscontext/IMainStateMachine.h"
#include "lobby/flow/ConnectStateView.h"
#include "lobby/flow/ISystemBrowser.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::lobby {

class ConnectStateMediator : public ioc::MediatorFor<ConnectStateView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    void OnContinue();
    void OnTerm();

    std::shared_ptr<common::IMainStateMachine> sm;
    std::shared_ptr<common::IConfigModel> ConfigModel;
    // Passed on to the view, which looks up and stores the accepted-terms key in it.
    std::shared_ptr<settings::IKeyValueStore> settings;
    // The one optional dependency, so it is tested for null before use.
    std::shared_ptr<ISystemBrowser> browser;  // none: the terms address is only logged
};

}  // namespace quorva::lobby
