#pragma once

#include "account/uploader/views/UploaderViewControllerView.h"
#include "platform/ioc/Mediator.h"

namespace quorva::account {

// Opens the picker pop-up ("UploaderPrefab") on "SHOW_UPLOADER_VIEW"; the
// screen command keeps it to one.
class UploaderViewControllerMediator : public ioc::MediatorFor<UploaderViewControllerView> {
  public:
    void onRegister() override;
    void onRemove() override;
    void StateChange() {}
};

}  // namespace quorva::account
