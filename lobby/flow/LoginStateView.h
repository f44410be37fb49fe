/*
 * Describes the login screen's controls, the events it raises and the services it works with. The
 * mediator assigns the services, subscribes to the keys and then calls Init once; from then on
 * clicks and onUpdate drive the methods. Results leave through viewDispatcher() and errors come
 * back through ShowErrorMessage. Each control is tested before use, so a template may leave some
 * out.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/context/MediatedView.h"
#include "common/crosscontext/IPlayerPrefsService.h"
#include "common/models/SoundModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/settings/ICredentialStore.h"
#include "platform/settings/IKeyValueStore.h"
#include "platform/signin/IPlatformSignIn.h"
#include "platform/signin/ISocialSignIn.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "protocol/shared/AccountItems.h"
#include "protocol/shared/UserItem.h"

namespace quorva::lobby {

// The login screen: own account, guest, social network and the platform's sign-in, the links
// to registration, and the automatic login from the remembered login. It never talks to the
// server: it raises the login it built and its mediator fires the trigger.
class LoginStateView : public common::CloneableView<LoginStateView> {
  public:
    static constexpr ioc::Key<protocol::LoginItem> LOGIN{"Login"};
    // Carries only the provider: the mediator stores it in the shared login and fires a different
    // trigger from the one for LOGIN.
    static constexpr ioc::Key<protocol::SocialProviderCode> SOCIAL_EVENT{"social_event"};
    static constexpr ioc::Key<> FORGOT_PASSWORD_EVENT{"forget_password_event"};
    static constexpr ioc::Key<> ACTIVATION_CODE_EVENT{"activation_code_event"};
    static constexpr ioc::Key<> REGISTER_EVENT{"register_event"};
    static constexpr ioc::Key<std::string> QUICK_MESSAGE{"quick_message"};
    // Name under which the platform user id is kept through ProtectedSettings.
    static constexpr std::string_view AppleUserIdKey = "AppleUserId";
    static constexpr std::string_view REQUIRED_TEXT = "Username and Password are required!";

    LoginStateView() = default;

    void Init();
    void CallAutoLogin();
    void LoginByUsername();
    void LoginByGuestClick();
    // Starts the guest login without the click sound, as the automatic login needs;
    // LoginByGuestClick adds it.
    void LoginByGuest(const std::optional<std::string>& defaultRoomId);
    void SocialClick(protocol::SocialProviderCode whichProvider);
    // Also lowers the cover, so an empty message serves to uncover the screen.
    void ShowErrorMessage(const std::string& errorMessage);
    void ForgetPassword();
    void ActivationCode();
    void RegisterUser();
    void SignInWithAppleInit();
    void SignInWithApple();
    void SignInWithAppleProccess();
    // The answer arrives by callback: Authorized continues in SocialClick, Revoked and NotFound
    // erase the stored id.
    void CheckCredentialStatusForUserId(const std::string& appleUserId);
    void AttemptQuickLogin();

    // Keyboard navigation, read once per frame.
    void onUpdate() override;

    engine::Ref<ui::InputField> Username;
    engine::Ref<ui::InputField> Password;
    engine::Ref<ui::Button> LoginButton;
    engine::Ref<ui::Button> FaceBook;
    engine::Ref<ui::Button> GoogleLogin;
    engine::Ref<ui::Button> AppleLogin;
    engine::Ref<ui::Button> GuestLoginButton;      // optional
    engine::Ref<ui::Button> ForgetPasswordButton;  // optional
    engine::Ref<ui::Button> ActivationCodeButton;  // optional
    engine::Ref<ui::Button> RegisterButton;        // optional
    engine::Ref<ui::Text> ErrorText;
    // Active during Init and from the start of a guest login until the next ShowErrorMessage.
    engine::Ref<engine::GameObject> cover;

    // Handed over by the mediator.
    engine::NotCopied<std::shared_ptr<protocol::LoginItem>> LoginItem;
    engine::NotCopied<std::shared_ptr<common::IPlayerPrefsService>> PlayerPlayerPrefsServer;
    engine::NotCopied<std::shared_ptr<common::ISoundModel>> soundModel;
    engine::NotCopied<std::shared_ptr<protocol::UserItem>> UserItem;
    engine::NotCopied<std::shared_ptr<signin::IPlatformSignIn>> platformSignIn;
    engine::NotCopied<std::shared_ptr<signin::ISocialSignIn>>
        socialSignIn;  // none: no social network here
    // Used together with credentials: with either one null the platform user id is neither read
    // nor stored.
    engine::NotCopied<std::shared_ptr<settings::IKeyValueStore>> settings;
    engine::NotCopied<std::shared_ptr<settings::ICredentialStore>> credentials;

    engine::NotCopied<bool> IsAppleLogin = false;

  private:
    void playClick();
    bool available(protocol::SocialProviderCode provider) const;
    void showCover(bool shown);
    std::optional<std::string> storedAppleUserId() const;
    void storeAppleUserId(const std::string& id) const;
    void forgetAppleUserId() const;

    // Event system current at Init; onUpdate asks for the current one when this is empty.
    engine::NotCopied<engine::Ref<ui::EventSystem>> system_;
};

}  // namespace quorva::lobby
