/*
 * Connects the login screen with the state machine and the shared login. inject resolves the
 * services; onRegister hands them to the view, subscribes to its events and to the application's,
 * and starts the view last. From then on a login event is copied into the shared LoginItem before
 * a trigger is fired, while the registration links take the login screen down and load the
 * register module. In the other direction, a change to login_error brings the message in LoginItem
 * back to the view.
 */
#include "lobby/flow/LoginStateMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "common/crosscontext/MainScreenNames.h"
#include "platform/fsm/EnumNames.h"
#include "platform/log/Log.h"

namespace quorva::lobby {

void LoginStateMediator::inject(ioc::Injector& injector) {
    MSM = injector.get<common::IMainStateMachine>();
    UserModel = injector.tryGet<common::IMainUserModel>();
    LoginItem = injector.get<protocol::LoginItem>();
    PlayerPrefsService = injector.get<common::IPlayerPrefsService>();
    soundModel = injector.tryGet<common::ISoundModel>();
    platformSignIn = injector.tryGet<signin::IPlatformSignIn>();
    // With no sign-in bound, the desktop implementation takes its place, so the view gets a
    // non-null pointer from here.
    if (!platformSignIn) {
        platformSignIn = std::make_shared<signin::DesktopPlatformSignIn>();
    }
    socialSignIn = injector.tryGet<signin::ISocialSignIn>();
    settings = injector.tryGet<settings::IKeyValueStore>();
    credentials = injector.tryGet<settings::ICredentialStore>();
}

void LoginStateMediator::onRegister() {
    auto& v = view();
    v.UserItem = UserModel ? UserModel->UserItem() : nullptr;
    v.LoginItem = LoginItem;
    v.PlayerPlayerPrefsServer = PlayerPrefsService;
    v.soundModel = soundModel;
    v.platformSignIn = platformSignIn;
    v.socialSignIn = socialSignIn;
    v.settings = settings;
    v.credentials = credentials;

    auto& on = v.viewDispatcher();
    listen(on, LoginStateView::LOGIN, [this](const protocol::LoginItem& item) { OnLogin(item); });
    listen(on, LoginStateView::SOCIAL_EVENT,
           [this](protocol::SocialProviderCode provider) { OnSocial(provider); });
    listen(on, LoginStateView::FORGOT_PASSWORD_EVENT, [this] { OnForgetPassword(); });
    listen(on, LoginStateView::ACTIVATION_CODE_EVENT, [this] { OnActivationCode(); });
    listen(on, LoginStateView::REGISTER_EVENT, [this] { OnRegisterUser(); });
    listen(on, LoginStateView::QUICK_MESSAGE,
           [this](const std::string& text) { OnQuickMessage(text); });
    listen(dispatcher(), common::LoginEvent::LOGIN_ERROR,
           [] { log::info("LoginStateMediator::LoginError"); });
    listen(dispatcher(), fsm::enumName(common::MainTrigger::action_state_change),
           [this] { StateChange(); });
    // Init can raise LOGIN or SOCIAL_EVENT itself through the automatic login, so the view's
    // fields and the listeners above must be in place before it runs.
    v.Init();
}

// Writes into the shared object rather than replacing it, because the view holds the same pointer;
// fields not named here, such as ReturnCode, keep their values.
void LoginStateMediator::OnLogin(const protocol::LoginItem& item) {
    LoginItem->UserName = item.UserName;
    LoginItem->Password = item.Password;
    LoginItem->AccessToken = item.AccessToken;
    LoginItem->Provider = item.Provider;
    MSM->ActionFire(common::MainTrigger::action_login);
}

void LoginStateMediator::OnSocial(protocol::SocialProviderCode provider) {
    LoginItem->Provider = provider;
    MSM->StateFire(common::MainTrigger::state_login_social);
}

void LoginStateMediator::openRegistration(const char* firstScreen) {
    dispatcher().dispatch(common::PrefabEvent::REMOVE,
                          std::string(common::MainScreenNames::LoginPrefab));
    MSM->LoadRegisterUserModule(firstScreen);
}

void LoginStateMediator::OnForgetPassword() {
    openRegistration("forget_password");
}

void LoginStateMediator::OnActivationCode() {
    openRegistration("activation_code");
}

void LoginStateMediator::OnRegisterUser() {
    openRegistration("register");
}

void LoginStateMediator::OnQuickMessage(const std::string& text) {
    dispatcher().dispatch(common::MessageEvent::QUICK_MESSAGE, text);
}

void LoginStateMediator::StateChange() {
    // Other states are ignored; an unset DebugMessage is shown as empty text.
    if (MSM->States().state() == common::MainStates::login_error) {
        view().ShowErrorMessage(LoginItem->DebugMessage.value_or(""));
    }
}

}  // namespace quorva::lobby
