/*
 * Ties the module's view classes to the template names that create them and to the mediators that
 * drive them. The names given to the registry are the prefix plus the class name, and the field
 * names must match the member names used in the templates.
 */
#include "account/uploader/views/UploaderScreens.h"

#include <string>

#include "account/uploader/views/UploaderButtonMediator.h"
#include "account/uploader/views/UploaderMediator.h"
#include "account/uploader/views/UploaderViewControllerMediator.h"
#include "platform/ioc/MediationBinder.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::account {
namespace {

std::string named(std::string_view name) {
    return std::string(UploaderScreens::PREFIX) + std::string(name);
}

}  // namespace

void UploaderScreens::AddClasses(ui::ClassRegistry& r) {
    using ui::Need;
    // One name stands for the whole batch: once it is registered, a repeated call adds nothing.
    if (r.find(named("UploaderView")) != nullptr) {
        return;
    }
    r.add<UploaderViewControllerView>(named("UploaderViewControllerView"));
    using V = UploaderView;
    // Optional references may stay unset, which is why the view tests each button for null before
    // using it.
    r.add<V>(named("UploaderView"))
        .ref("CloseButton", &V::CloseButton, Need::Optional)
        .ref("CancelButton", &V::CancelButton, Need::Optional)
        .ref("SaveButton", &V::SaveButton, Need::Optional)
        .ref("PhotoButton", &V::PhotoButton, Need::Optional)
        .ref("pictureInScene", &V::pictureInScene, Need::Required);
    using B = UploaderButtonView;
    r.add<B>(named("UploaderButtonView"))
        .ref("ClickButton", &B::ClickButton, Need::Optional)
        .ref("pictureInScene", &B::pictureInScene, Need::Required);
}

void UploaderScreens::BindMediators(ioc::MediationBinder& m) {
    m.bind<UploaderViewControllerView, UploaderViewControllerMediator>();
    m.bind<UploaderButtonView, UploaderButtonMediator>();
    m.bind<UploaderView, UploaderMediator>();
}

}  // namespace quorva::account
