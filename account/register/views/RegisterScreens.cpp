/*
 * Registers the registration screens with the class registry and pairs them with their mediators.
 * Each class goes in under a script name, followed by the fields a template fills in, marked as
 * required or optional. The field names are strings that must match the templates, so renaming a
 * C++ member does not rename its key.
 */
#include "account/register/views/RegisterScreens.h"

#include <string>

#include "account/register/RegisterStateCommands.h"
#include "account/register/views/RegisterActivationCodeMediator.h"
#include "account/register/views/RegisterForgetPasswordMediator.h"
#include "account/register/views/RegisterViewControllerMediator.h"
#include "account/register/views/RegisterViewMediator.h"
#include "platform/ioc/MediationBinder.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::account {
namespace {

using ui::Need;

// Puts the templates' namespace in front of a class name: "RegisterView" becomes
// "Assets.Quorva.RegisterModule.Views.DefaultView.RegisterView".
std::string named(std::string_view name) {
    return std::string(RegisterScreens::PREFIX) + std::string(name);
}

// The buttons and lines every form has.
template <class V>
void addCommon(ui::ClassBuilder<V>& c) {
    // Named types: the address forms declare these in their base.
    c.template ref<ui::Button>("CloseButton", &V::CloseButton, Need::Optional)
        .template ref<ui::Button>("CloseButton_2", &V::CloseButton_2, Need::Optional)
        .template ref<ui::InputField>("EmailText", &V::EmailText, Need::Required)
        .template ref<ui::Text>("ErrorText", &V::ErrorText, Need::Required)
        .template ref<engine::GameObject>("successPanel", &V::successPanel, Need::Required)
        .template ref<ui::Text>("SuccessText", &V::SuccessText, Need::Required);
}

}  // namespace

void RegisterScreens::AddClasses(ui::ClassRegistry& r) {
    // The controller stands for the whole set: it is added first, so finding it means an earlier
    // call has been here, and a repeat changes nothing. A new screen belongs below this check,
    // with its mediator in BindMediators.
    if (r.find(RegisterStartCommand::CONTROLLER_SCRIPT) != nullptr) {
        return;
    }
    // Uses the start command's constant as it is, without the prefix, so the check above and this
    // entry share one name.
    r.add<RegisterViewController>(RegisterStartCommand::CONTROLLER_SCRIPT);

    using R = RegisterView;
    auto form = r.add<R>(named("RegisterView"));
    addCommon(form);
    // Buttons are optional because form::bind skips a missing one; the inputs and error lines are
    // required, as the form cannot collect or explain an entry without them.
    form.ref("ResendActivationCodeButton", &R::ResendActivationCodeButton, Need::Optional)
        .ref("RegisterButton", &R::RegisterButton, Need::Optional)
        .ref("UsernameText", &R::UsernameText, Need::Required)
        .ref("PasswordInputField", &R::PasswordInputField, Need::Required)
        .ref("ConfirmPasswordInputField", &R::ConfirmPasswordInputField, Need::Required)
        .ref("UsernameErrorText", &R::UsernameErrorText, Need::Required)
        .ref("EmailErrorText", &R::EmailErrorText, Need::Required)
        .ref("PasswordErrorText", &R::PasswordErrorText, Need::Required);

    using F = RegisterForgetPasswordView;
    // The address forms add only their send button to the common fields, which they inherit from
    // RegisterEmailForm.
    auto forget = r.add<F>(named("RegisterForgetPasswordView"));
    addCommon(forget);
    forget.ref("SendForgetPasswordButton", &F::SendForgetPasswordButton, Need::Optional);

    using A = RegisterActivationCodeView;
    auto code = r.add<A>(named("RegisterActivationCodeView"));
    addCommon(code);
    code.ref("ResendActivationCodeButton", &A::ResendActivationCodeButton, Need::Optional);
}

// Mediators are chosen by the view's C++ type, not by the script name used above.
void RegisterScreens::BindMediators(ioc::MediationBinder& m) {
    m.bind<RegisterViewController, RegisterViewControllerMediator>();
    m.bind<RegisterView, RegisterViewMediator>();
    m.bind<RegisterForgetPasswordView, RegisterForgetPasswordMediator>();
    m.bind<RegisterActivationCodeView, RegisterActivationCodeMediator>();
}

}  // namespace quorva::account
