/*
 * Binds what the upload module needs on top of the common module bindings. An UPLOAD_AVATAR event
 * runs a command that calls the service, and the service's two result events run the commands that
 * finish the job. The service, view model and machine are singletons, so the commands and
 * mediators that ask for them share one instance.
 */
#include "account/uploader/UploaderContext.h"

#include "account/uploader/UploadAvatarService.h"
#include "account/uploader/UploaderCommands.h"
#include "account/uploader/UploaderEvent.h"
#include "account/uploader/UploaderStateMachine.h"
#include "account/uploader/UploaderViewModel.h"
#include "account/uploader/views/UploaderScreens.h"
#include "common/context/EventNames.h"
#include "common/lifecycle/ModuleStartCommand.h"
#include "common/lifecycle/ModuleStateCommands.h"

namespace quorva::account {

void UploaderContext::mapBindings() {
    ModuleContext::mapBindings();
    const std::string show(common::GlobalViewEvent::SHOW_UPLOADER_VIEW.name());
    // An earlier bridge binding of this name is dropped first, so binding it here doesn't add a
    // second one.
    bridge().unbind(show);
    bridge().bind(show);

    auto& in = injector();
    in.bindSingleton<IUploadAvatarService, UploadAvatarService>();
    in.bindSingleton<common::IViewModel, UploaderViewModel>();
    in.bindSingleton<IUploaderStateMachine, UploaderStateMachine>();

    UploaderScreens::BindMediators(mediationBinder());

    auto& c = commandBinder();
    c.bind<UploadAvatarCommand>(UploaderEvent::UPLOAD_AVATAR);
    c.bind<UploadAvatarSuccessCommand>(UploaderEvent::UPLOAD_AVATAR_SUCCESS);
    c.bind<UploadAvatarErrorCommand>(UploaderEvent::UPLOAD_AVATAR_ERROR);
    c.bindOnce<common::ModuleStartCommand>(common::QRContextEvent::START);
    // StartCommand stands second so that the asset command comes before it attaches the controller
    // view. Binding once keeps a repeated event from starting the module again.
    c.bindOnce<common::ModuleLoadAssetSuccessStateCommand, Controllers::StartCommand>(
        "module_state_load_asset_success");
}

}  // namespace quorva::account
