#pragma once

#include <memory>

#include "common/models/IMainUserModel.h"
#include "common/models/SoundModel.h"
#include "lobby/flow/LoginStateView.h"
#include "main/settings/IPlayerPrefsService.h"
#include "main/statemachine/IMainStateMachine.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::lobby {

// Copies the login the screen built into the shared LoginItem and fires the trigger.
class LoginStateMediator : public ioc::MediatorFor<LoginStateView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    void OnLogin(const ioc::Event& evt);
    void OnSocial(const ioc::Event& evt);
    void OnForgetPassword();
    void OnActivationCode();
    void OnRegisterUser();
    void OnQuickMessage(const ioc::Event& evt);
    void StateChange();

    std::shared_ptr<main::IMainStateMachine> MSM;
    std::shared_ptr<common::IMainUserModel> UserModel;
    std::shared_ptr<protocol::LoginItem> LoginItem;
    std::shared_ptr<main::IPlayerPrefsService> PlayerPrefsService;
    std::shared_ptr<common::ISoundModel> soundModel;
    std::shared_ptr<signin::IPlatformSignIn> platformSignIn;
    std::shared_ptr<signin::ISocialSignIn> socialSignIn;
    std::shared_ptr<settings::IKeyValueStore> settings;
    std::shared_ptr<settings::ICredentialStore> credentials;

  private:
    void openRegistration(const char* firstScreen);
};

}  // namespace quorva::lobby
