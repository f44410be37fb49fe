#pragma once

#include <memory>
#include <string_view>

#include "common/crosscontext/IMainStateMachine.h"
#include "common/crosscontext/IPlayerPrefsService.h"
#include "lobby/flow/web/LoginStateView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "platform/settings/IKeyValueStore.h"

namespace quorva::lobby::web {

// Copies the browser login into the shared LoginItem, room and game type included, and fires
// the login; a login from the form after a refusal first returns the road to login. The form
// is pre-filled from the shared login, or from the local debug settings where it holds none.
class LoginStateMediator : public ioc::MediatorFor<LoginStateView> {
  public:
    // Device settings a developer may set on this machine; empty, so unused, by default.
    static constexpr std::string_view DEFAULT_USER_KEY = "DebugLoginUserName";
    static constexpr std::string_view DEFAULT_PASSWORD_KEY = "DebugLoginPassword";

    void inject(ioc::Injector& injector);
    void onRegister() override;

    void OnLogin(const protocol::LoginItem& item);
    void OnSocial(protocol::SocialProviderCode provider);
    void StateChange();

    std::shared_ptr<common::IMainStateMachine> SM;
    std::shared_ptr<protocol::LoginItem> LoginItem;
    std::shared_ptr<common::IPlayerPrefsService> playerPrefs;
    std::shared_ptr<signin::IPageBridge> page;
    std::shared_ptr<settings::IKeyValueStore> settings;  // none: no defaults

  private:
    void preFill();
};

}  // namespace quorva::lobby::web
