/*
 * Holds what the login screen's event handlers need. inject must run before onRegister, which
 * passes the resolved pointers to the view, and the handlers then answer the view's events.
 * LoginItem is shared with the view, so what OnLogin writes is visible there too.
 */
#pragma once

#include <memory>

#include "common/crosscontext/IMainStateMachine.h"
#include "common/crosscontext/IPlayerPrefsService.h"
#include "common/models/IMainUserModel.h"
#include "common/models/SoundModel.h"
#include "lobby/flow/LoginStateView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::lobby {

// Copies the login the screen built into the shared LoginItem and fires the trigger.
class LoginStateMediator : public ioc::MediatorFor<LoginStateView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    void OnLogin(const protocol::LoginItem& item);
    void OnSocial(protocol::SocialProviderCode provider);
    void OnForgetPassword();
    void OnActivationCode();
    void OnRegisterUser();
    void OnQuickMessage(const std::string& text);
    void StateChange();

    std::shared_ptr<common::IMainStateMachine> MSM;
    // Null when not bound; onRegister then gives the view a null UserItem.
    std::shared_ptr<common::IMainUserModel> UserModel;
    std::shared_ptr<protocol::LoginItem> LoginItem;
    std::shared_ptr<common::IPlayerPrefsService> PlayerPrefsService;
    std::shared_ptr<common::ISoundModel> soundModel;
    std::shared_ptr<signin::IPlatformSignIn> platformSignIn;
    std::shared_ptr<signin::ISocialSignIn> socialSignIn;
    std::shared_ptr<settings::IKeyValueStore> settings;
    std::shared_ptr<settings::ICredentialStore> credentials;

  private:
    // Removes the login screen first, then loads the register module opened at firstScreen.
    void openRegistration(const char* firstScreen);
};

}  // namespace quorva::lobby
