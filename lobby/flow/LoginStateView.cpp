/*
 * Runs the login screen from its buttons, its keyboard and the remembered login. Init binds the
 * buttons, hides unavailable sign-ins and ends in CallAutoLogin, which may start a login without a
 * click. Own-account and guest logins are built as a LoginItem and raised as LOGIN; social and
 * platform sign-ins end in SocialClick, which raises only the provider. The platform sign-in first
 * goes through a callback and a stored user id. The cover is shared state: Init and the guest
 * login raise it, and ShowErrorMessage lowers it, even for empty text.
 */
#include "lobby/flow/LoginStateView.h"

#include "common/config/ConfigItem.h"
#include "platform/log/Log.h"
#include "platform/settings/ProtectedSettings.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RichText.h"
#include "protocol/shared/CodeTable.h"

namespace quorva::lobby {
namespace {

using Provider = protocol::SocialProviderCode;

// A missing field reads as empty, so LoginByUsername treats it like one left blank.
std::string fieldText(const engine::Ref<ui::InputField>& field) {
    const auto* f = field.get();
    return f != nullptr ? f->text() : std::string();
}

void setField(const engine::Ref<ui::InputField>& field, const std::string& text) {
    if (auto* f = field.get()) {
        f->setText(text);
    }
}

void bind(const engine::Ref<ui::Button>& button, std::function<void()> action) {
    if (auto* b = button.get()) {
        b->onClick.add(std::move(action));
    }
}

std::string providerName(Provider provider) {
    switch (provider) {
        case Provider::Google:
            return "Google";
        case Provider::Facebook:
            return "Facebook";
        case Provider::Apple:
            return "Platform";
        // Completes the sentence in SocialClick: an unlisted provider gives "This sign-in is not
        // available on this device."
        default:
            return "This";
    }
}

}  // namespace

void LoginStateView::playClick() {
    if (soundModel) {
        soundModel->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
    }
}

void LoginStateView::showCover(bool shown) {
    if (auto* c = cover.get()) {
        c->setActive(shown);
    }
}

void LoginStateView::Init() {
    system_ = ui::EventSystem::current();
    // The click sound is played here and not in LoginByUsername, which the Return key and the
    // automatic login also call.
    bind(LoginButton, [this] {
        playClick();
        LoginByUsername();
    });
    bind(FaceBook, [this] { SocialClick(Provider::Facebook); });
    bind(AppleLogin, [this] { SignInWithApple(); });
    bind(GoogleLogin, [this] { SocialClick(Provider::Google); });
    bind(GuestLoginButton, [this] { LoginByGuestClick(); });
    bind(ForgetPasswordButton, [this] { ForgetPassword(); });
    bind(ActivationCodeButton, [this] { ActivationCode(); });
    bind(RegisterButton, [this] { RegisterUser(); });
    showCover(true);
    // Ways to sign in that this device cannot offer are not shown.
    for (auto* button : {FaceBook.get(), GoogleLogin.get()}) {
        if (button) {
            // available() has no case for Google, so that button ends up hidden; Facebook's
            // follows socialSignIn.
            button->gameObject().setActive(
                available(button == FaceBook.get() ? Provider::Facebook : Provider::Google));
        }
    }
    SignInWithAppleInit();
    CallAutoLogin();
}

void LoginStateView::CallAutoLogin() {
    // Comes before any automatic login: it lowers the cover, which LoginByGuest then raises again.
    ShowErrorMessage(LoginItem ? LoginItem->DebugMessage.value_or("") : "");
    if (!LoginItem) {
        return;
    }
    const bool automatic = LoginItem->IsAutoReconnect;
    switch (LoginItem->Provider) {
        case Provider::Quorva: {
            const std::string user = LoginItem->UserName.value_or("");
            const std::string password = LoginItem->Password.value_or("");
            setField(Username, user);
            setField(Password, password);
            // A remembered login is repeated only while ReturnCode is 0: with both texts present
            // and automatic set it is sent at once, but with ReturnCode 10 the fields are just
            // filled in and the player has to submit them.
            if (!user.empty() && !password.empty() && LoginItem->ReturnCode == 0 && automatic) {
                LoginByUsername();
            }
            break;
        }
        case Provider::QuorvaGuest:
            if (automatic) {
                LoginByGuest(std::nullopt);
            }
            break;
        case Provider::Facebook:
            if (automatic) {
                SocialClick(Provider::Facebook);
            }
            break;
        case Provider::Apple:
            if (automatic) {
                SignInWithAppleProccess();
            }
            break;
        case Provider::Google:
            break;
    }
}

void LoginStateView::LoginByUsername() {
    ShowErrorMessage("");
    // Read from the controls, not from LoginItem, which is why CallAutoLogin fills them before
    // calling.
    const std::string user = fieldText(Username);
    const std::string password = fieldText(Password);
    if (user.empty() || password.empty()) {
        ShowErrorMessage(std::string(REQUIRED_TEXT));
        return;
    }
    protocol::LoginItem item;
    item.UserName = user;
    item.Password = password;
    item.Provider = Provider::Quorva;
    item.BuildVersion = common::ConfigItem::BuildVersion();
    viewDispatcher().dispatch(LOGIN, item);
}

void LoginStateView::LoginByGuestClick() {
    playClick();
    LoginByGuest(std::nullopt);
}

void LoginStateView::LoginByGuest(const std::optional<std::string>& defaultRoomId) {
    showCover(true);
    // Cleared directly, because ShowErrorMessage would lower the cover just raised.
    if (auto* t = ErrorText.get()) {
        t->setText("");
    }
    protocol::LoginItem item;
    item.Provider = Provider::QuorvaGuest;
    item.UserName = std::string();
    item.Password = std::string();
    // A guest types no credentials; the device identifier goes in the token, which is empty when
    // there is no prefs service.
    item.AccessToken =
        PlayerPlayerPrefsServer ? PlayerPlayerPrefsServer->DeviceUniqueIdentifier() : "";
    item.DefaultRoom = defaultRoomId;
    item.BuildVersion = common::ConfigItem::BuildVersion();
    viewDispatcher().dispatch(LOGIN, item);
}

bool LoginStateView::available(Provider provider) const {
    switch (provider) {
        case Provider::Facebook:
            return socialSignIn && socialSignIn->available();
        case Provider::Apple:
            return platformSignIn && platformSignIn->available();
        default:
            return false;  // no other network has a sign-in in this client
    }
}

void LoginStateView::SocialClick(Provider whichProvider) {
    playClick();
    // Checked again although unavailable buttons are hidden: the automatic Facebook login arrives
    // here without a button, and SignInWithApple relies on this branch for its message.
    if (!available(whichProvider)) {
        log::warning("LoginStateView:: " + providerName(whichProvider) +
                     " sign-in is not available here");
        ShowErrorMessage(providerName(whichProvider) + " sign-in is not available on this device.");
        return;
    }
    viewDispatcher().dispatch(SOCIAL_EVENT, whichProvider);
}

void LoginStateView::ShowErrorMessage(const std::string& errorMessage) {
    showCover(false);
    if (auto* t = ErrorText.get()) {
        t->setText(ui::escapeRichText(errorMessage));
    }
}

void LoginStateView::ForgetPassword() {
    playClick();
    viewDispatcher().dispatch(FORGOT_PASSWORD_EVENT);
}

void LoginStateView::ActivationCode() {
    playClick();
    viewDispatcher().dispatch(ACTIVATION_CODE_EVENT);
}

void LoginStateView::RegisterUser() {
    playClick();
    viewDispatcher().dispatch(REGISTER_EVENT);
}

void LoginStateView::SignInWithAppleInit() {
    if (auto* b = AppleLogin.get()) {
        b->gameObject().setActive(available(Provider::Apple));
    }
}

std::optional<std::string> LoginStateView::storedAppleUserId() const {
    // ProtectedSettings needs both stores; with either missing nothing is remembered, and the
    // write and remove below do nothing as well.
    if (!settings || !credentials) {
        return std::nullopt;
    }
    return settings::ProtectedSettings(*credentials, *settings).read(AppleUserIdKey);
}

void LoginStateView::storeAppleUserId(const std::string& id) const {
    if (settings && credentials) {
        settings::ProtectedSettings(*credentials, *settings).write(AppleUserIdKey, id);
    }
}

void LoginStateView::forgetAppleUserId() const {
    if (settings && credentials) {
        settings::ProtectedSettings(*credentials, *settings).remove(AppleUserIdKey);
    }
}

void LoginStateView::SignInWithApple() {
    if (!available(Provider::Apple)) {
        SocialClick(Provider::Apple);  // reports it
        return;
    }
    IsAppleLogin = true;
    // The callback holds a Ref instead of this, since the view may be gone when the platform
    // answers; get() then yields null.
    engine::Ref<LoginStateView> self(this);
    platformSignIn->signIn([self](const signin::PlatformSignInResult& result) {
        LoginStateView* view = self.get();
        if (view == nullptr) {
            return;
        }
        // An empty user id marks failure; it is only logged, and the screen stays as it is.
        if (result.userId.empty()) {
            log::warning("LoginStateView:: platform sign-in failed " + result.error);
            return;
        }
        // Stored before the event is raised, so that a later automatic login finds the id.
        view->storeAppleUserId(result.userId);
        view->SocialClick(Provider::Apple);
    });
}

// Automatic counterpart of SignInWithApple: with no sign-in or no stored id it returns silently
// and leaves the player at the login screen.
void LoginStateView::SignInWithAppleProccess() {
    if (!available(Provider::Apple)) {
        return;
    }
    if (const auto id = storedAppleUserId(); id && !id->empty()) {
        CheckCredentialStatusForUserId(*id);
    }
}

void LoginStateView::CheckCredentialStatusForUserId(const std::string& appleUserId) {
    IsAppleLogin = true;
    engine::Ref<LoginStateView> self(this);
    // platformSignIn is used without a check here; SignInWithAppleProccess has already called
    // available(), which requires it.
    platformSignIn->credentialState(appleUserId, [self](signin::CredentialState state) {
        LoginStateView* view = self.get();
        if (view == nullptr) {
            return;
        }
        switch (state) {
            case signin::CredentialState::Authorized:
                view->SocialClick(Provider::Apple);
                break;
            case signin::CredentialState::Revoked:
            case signin::CredentialState::NotFound:
                // Dropping the id keeps the next automatic login from asking about it again.
                view->forgetAppleUserId();
                break;
        }
    });
}

void LoginStateView::AttemptQuickLogin() {
    // The platform layer offers no sign-in with held credentials; nothing to try.
    log::info("LoginStateView::AttemptQuickLogin not offered by this platform");
}

void LoginStateView::onUpdate() {
    ui::EventSystem* events = system_ ? system_.get() : ui::EventSystem::current();
    if (events == nullptr) {
        return;
    }
    if (events->keyDownThisFrame(ui::Key::Tab)) {
        if (engine::GameObject* selected = events->selected()) {
            auto* current = selected->getComponent<ui::Selectable>();
            // Tab moves only downwards; next is null both when the selected object is no
            // Selectable and when nothing lies below it.
            ui::Selectable* next = current != nullptr ? current->findSelectableOnDown() : nullptr;
            if (next == nullptr) {
                log::error("LoginStateView:: no control below the selected one");
            } else {
                if (auto* field = dynamic_cast<ui::InputField*>(next)) {
                    field->activate();
                }
                events->setSelected(&next->gameObject());
            }
        }
    }
    // Submits whichever control is selected; empty fields lead to REQUIRED_TEXT rather than a
    // login.
    if (events->keyDownThisFrame(ui::Key::Return)) {
        LoginByUsername();
    }
}

}  // namespace quorva::lobby
