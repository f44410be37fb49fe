#pragma once

#include <memory>

#include "account/uploader/views/UploaderView.h"
#include "common/config/IConfigModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "platform/photopicker/IPhotoPicker.h"

namespace quorva::account {

// The pop-up's mediator: Close removes it; Save shows the waiting screen,
// starts the upload and removes it; an error goes on as
// "UPLOAD_AVATAR_ERROR" and removes it.
class UploaderMediator : public ioc::MediatorFor<UploaderView> {
  public:
    void inject(ioc::Injector& injector) {
        config = injector.get<common::IConfigModel>();
        picker = injector.tryGet<photopicker::IPhotoPicker>();
    }
    void onRegister() override;
    void onRemove() override;
    void StateChange() {}

    std::shared_ptr<common::IConfigModel> config;
    std::shared_ptr<photopicker::IPhotoPicker> picker;
};

}  // namespace quorva::account
