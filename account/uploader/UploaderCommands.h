#pragma once

#include <memory>

#include "account/uploader/IUploadAvatarService.h"
#include "account/uploader/IUploaderStateMachine.h"
#include "common/models/IMainUserModel.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Injector.h"

// The avatar upload module's commands: the upload, its two results, the
// start, and two that nothing binds.
namespace quorva::account {

// "UPLOAD_AVATAR" with an ImageItem: hands it to the upload service.
class UploadAvatarCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector) { service = injector.get<IUploadAvatarService>(); }
    void execute() override;

    std::shared_ptr<IUploadAvatarService> service;
};

// "UPLOAD_AVATAR_SUCCESS": removes the waiting screen and asks the main
// module for the profile update (67) with the uploaded file's name as
// AvatarOriginalUrl, keeping the signed-in user's status text, gender and
// visibility.
class UploadAvatarSuccessCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector) { userModel = injector.get<common::IMainUserModel>(); }
    void execute() override;

    std::shared_ptr<common::IMainUserModel> userModel;
};

// "UPLOAD_AVATAR_ERROR": removes the waiting screen and shows the text (plain,
// at most 200 characters) as a toast.
class UploadAvatarErrorCommand : public ioc::Command {
  public:
    static constexpr std::size_t kToastLimit = 200;
    void execute() override;
};

namespace Controllers {

// Second of "module_state_load_asset_success" (once): attaches the
// controller view and fires state_initialize.
class StartCommand : public ioc::Command {
  public:
    static constexpr const char* CONTROLLER_NAME = "UploaderViewControllerView";
    static constexpr const char* CONTROLLER_SCRIPT =
        "Assets.Quorva.UploaderModule.Views.DefaultView.UploaderViewControllerView";

    void inject(ioc::Injector& injector) { SM = injector.get<IUploaderStateMachine>(); }
    void execute() override;

    std::shared_ptr<IUploaderStateMachine> SM;
};

}  // namespace Controllers

// Logs the machine's state; bound to nothing.
class UploaderInitializeStateCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector) { SM = injector.get<IUploaderStateMachine>(); }
    void execute() override;

    std::shared_ptr<IUploaderStateMachine> SM;
};

// Logs only; bound to nothing.
class TestCommand : public ioc::Command {
  public:
    void execute() override;
};

}  // namespace quorva::account
