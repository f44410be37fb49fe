#pragma once

#include <memory>

#include "games/tienlen/views/panels/MobileTienLenMessageView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::tienlen {

// Hands the log its models and redraws it on every "UPDATE_MESSAGE".
class MobileTienLenMessageMediator : public ioc::MediatorFor<MobileTienLenMessageView> {
  public:
    void inject(ioc::Injector& injector) {
        messageModel = injector.tryGet<ITienLenMessageModel>();
        soundModel = injector.tryGet<common::ISoundModel>();
    }
    void onRegister() override;

    std::shared_ptr<ITienLenMessageModel> messageModel;
    std::shared_ptr<common::ISoundModel> soundModel;
};

}  // namespace quorva::games::tienlen
