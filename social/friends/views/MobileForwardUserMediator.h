#pragma once

#include <memory>

#include "common/config/IConfigModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "social/friends/models/IForwardUserModel.h"
#include "social/friends/views/MobileForwardUserView.h"

namespace quorva::social {

// Fills the forwarded-user card from the forward model at once and again on
// every "UPDATE_FORWARD_USER".
class MobileForwardUserMediator : public ioc::MediatorFor<MobileForwardUserView> {
  public:
    void inject(ioc::Injector& injector) {
        forwardUserModel = injector.get<IForwardUserModel>();
        configModel = injector.tryGet<common::IConfigModel>();
    }
    void onRegister() override;

    std::shared_ptr<IForwardUserModel> forwardUserModel;
    std::shared_ptr<common::IConfigModel> configModel;
};

}  // namespace quorva::social
