#pragma once

#include <memory>

#include "account/uploader/views/UploaderButtonView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "platform/photopicker/IPhotoPicker.h"

namespace quorva::account {

// Hands the picker to its button and logs its presses.
class UploaderButtonMediator : public ioc::MediatorFor<UploaderButtonView> {
  public:
    void inject(ioc::Injector& injector) { picker = injector.tryGet<photopicker::IPhotoPicker>(); }
    void onRegister() override;
    void onRemove() override;
    void StateChange() {}

    std::shared_ptr<photopicker::IPhotoPicker> picker;
};

}  // namespace quorva::account
