#pragma once

#include <memory>
#include <string>

#include "common/context/MediatedView.h"
#include "common/crosscontext/IPlayerPrefsService.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/signin/IPageBridge.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "protocol/shared/AccountItems.h"

namespace quorva::lobby::web {

// The browser login screen: asks the hosting page for a sign-in token at once and logs in with
// the token the page returns, with the room to join after login; the form offers user name,
// guest and social logins meanwhile. It raises the login it built; its mediator fires the
// trigger. The token is never logged.
class LoginStateView : public common::CloneableView<LoginStateView> {
  public:
    static constexpr ioc::Key<protocol::LoginItem> LOGIN{"Login"};
    static constexpr ioc::Key<protocol::SocialProviderCode> SOCIAL_EVENT{"social_event"};
    // The page function asked for a token, and the method of its answer.
    static constexpr const char* PAGE_LOGIN = "LoginByToken";
    static constexpr const char* RECEIVE_TOKEN = "ReceiveToken";

    void Init();
    void CallAutoLogin();
    // The page's answer: a JSON object of texts "DefaultRoom", "AccessToken", "GameType".
    void ReceiveToken(const std::string& text);
    void LoginByToken(const std::string& token, const std::string& roomid,
                      const std::string& gametype);
    void LoginByUsername();
    void LoginByGuest();
    void SocialClick(protocol::SocialProviderCode whichProvider);
    void showErrorMessage(const std::string& errorMessage);

    // The Return key, read once per frame.
    void onUpdate() override;
    void onDestroy() override;
    void remapReferences(const engine::CloneMap& map) override;

    engine::Ref<ui::InputField> Username;
    engine::Ref<ui::InputField> Password;
    engine::Ref<ui::Button> LoginButton;
    engine::Ref<ui::Button> GuestButton;
    engine::Ref<ui::Button> FaceBook;
    engine::Ref<ui::Button> GoogleLogin;
    engine::Ref<ui::Text> ErrorText;  // optional
    engine::Ref<engine::GameObject> cover;

    // Handed over by the mediator.
    std::shared_ptr<signin::IPageBridge> page;
    std::shared_ptr<common::IPlayerPrefsService> playerPrefs;  // the guest's device identifier

  private:
    void startLogin();

    engine::Ref<ui::EventSystem> system_;
    std::string pageObject_;  // the name the page answers to, once asked
};

}  // namespace quorva::lobby::web
