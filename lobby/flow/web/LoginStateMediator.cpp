/*
 * Carries a login from the browser form into the shared LoginItem and on to the main state
 * machine, and carries a refusal back. The view raises an item, OnLogin copies it and fires
 * action_login; if the state then becomes login_error, StateChange shows the shared item's
 * DebugMessage on the form. onRegister hands over the page and adds its listeners before it starts
 * the view, because Init may ask the page for a token at once.
 */
#include "lobby/flow/web/LoginStateMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "platform/fsm/EnumNames.h"
#include "platform/log/Log.h"

namespace quorva::lobby::web {

void LoginStateMediator::inject(ioc::Injector& injector) {
    SM = injector.get<common::IMainStateMachine>();
    LoginItem = injector.get<protocol::LoginItem>();
    // These three may be absent; the view and preFill test them before use.
    playerPrefs = injector.tryGet<common::IPlayerPrefsService>();
    page = injector.tryGet<signin::IPageBridge>();
    settings = injector.tryGet<settings::IKeyValueStore>();
}

void LoginStateMediator::onRegister() {
    auto& v = view();
    v.page = page;
    v.playerPrefs = playerPrefs;
    listen(v.viewDispatcher(), LoginStateView::LOGIN,
           [this](const protocol::LoginItem& item) { OnLogin(item); });
    listen(v.viewDispatcher(), LoginStateView::SOCIAL_EVENT,
           [this](protocol::SocialProviderCode provider) { OnSocial(provider); });
    listen(dispatcher(), common::LoginEvent::LOGIN_ERROR,
           [] { log::info("LoginStateMediator::LoginError"); });
    listen(dispatcher(), fsm::enumName(common::MainTrigger::action_state_change),
           [this] { StateChange(); });
    v.Init();
    preFill();
}

void LoginStateMediator::preFill() {
    auto setting = [this](std::string_view key) {
        return settings ? settings->get(key).value_or(std::string()) : std::string();
    };
    if (auto* field = view().Username.get()) {
        // A name that is present wins even when it is empty. After a guest login the shared name
        // is an empty text, so the field stays blank and the setting is not read.
        field->setText(LoginItem->UserName ? *LoginItem->UserName : setting(DEFAULT_USER_KEY));
    }
    if (auto* field = view().Password.get()) {
        field->setText(LoginItem->Password ? *LoginItem->Password : setting(DEFAULT_PASSWORD_KEY));
    }
}

void LoginStateMediator::OnLogin(const protocol::LoginItem& item) {
    LoginItem->UserName = item.UserName;
    LoginItem->Password = item.Password;
    // Copied even when the form did not set it, so a user name login also drops the token left by
    // an earlier guest login.
    LoginItem->AccessToken = item.AccessToken;
    LoginItem->Provider = item.Provider;
    LoginItem->DefaultRoom = item.DefaultRoom;
    LoginItem->GameType = item.GameType;
    // The form stays open after a refusal; the road goes back to login before the next try.
    if (SM->States().state() == common::MainStates::login_error) {
        SM->StateFire(common::MainTrigger::state_login);
    }
    SM->ActionFire(common::MainTrigger::action_login);
}

void LoginStateMediator::OnSocial(protocol::SocialProviderCode provider) {
    // Just the provider changes here; the other shared fields keep their values.
    LoginItem->Provider = provider;
    SM->StateFire(common::MainTrigger::state_login_social);
}

void LoginStateMediator::StateChange() {
    // This runs on each announced state change, so other states have to be passed over.
    if (SM->States().state() == common::MainStates::login_error) {
        view().showErrorMessage(LoginItem->DebugMessage.value_or(""));
    }
}

}  // namespace quorva::lobby::web
