#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/crosscontext/IMainStateMachine.h"
#include "lobby/flow/LoginErrorStateView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "protocol/shared/AccountItems.h"

namespace quorva::lobby {

class LoginErrorStateMediator : public ioc::MediatorFor<LoginErrorStateView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    // The screen's text for a refused login; none keeps the template's text.
    static std::optional<std::string> ErrorTextFor(const protocol::LoginItem& login);

    std::shared_ptr<common::IMainStateMachine> MSM;
    std::shared_ptr<protocol::LoginItem> LoginItem;
};

}  // namespace quorva::lobby
