/*
 * Handles a failed login: writes an error text for some return codes, resets the provider, asks
 * for the error screen's removal and moves on to state_login without waiting for a click.
 */
#include "lobby/flow/LoginErrorStateMediator.h"

#include "common/context/EventNames.h"
#include "common/crosscontext/MainScreenNames.h"
#include "platform/log/Log.h"

namespace quorva::lobby {

void LoginErrorStateMediator::inject(ioc::Injector& injector) {
    MSM = injector.get<common::IMainStateMachine>();
    LoginItem = injector.get<protocol::LoginItem>();
}

std::optional<std::string> LoginErrorStateMediator::ErrorTextFor(const protocol::LoginItem& login) {
    switch (login.ReturnCode) {
        case 6:
            // User name "guest7" with message "blocked" gives "guest7 (blocked)"; a missing part
            // becomes empty text.
            return login.UserName.value_or("") + " (" + login.DebugMessage.value_or("") + ")";
        case 12:
            return login.DebugMessage.value_or("");
        default:
            // No value means the caller leaves the text set by the view's Init.
            return std::nullopt;
    }
}

void LoginErrorStateMediator::onRegister() {
    view().Init();
    if (const auto text = ErrorTextFor(*LoginItem)) {
        view().ShowErrorMessage(*text);
    }
    // Set before state_login fires, so the login state does not start with the failed attempt's
    // provider.
    LoginItem->Provider = protocol::SocialProviderCode::Quorva;
    dispatcher().dispatch(common::PrefabEvent::REMOVE,
                          std::string(common::MainScreenNames::LoginErrorPrefab));
    MSM->StateFire(common::MainTrigger::state_login);
    // Continue only matters to the browser build's page; here it does nothing.
    listen(view().viewDispatcher(), LoginErrorStateView::CONTINUE_CLICK,
           [] { log::info("LoginErrorStateMediator:: continue"); });
}

}  // namespace quorva::lobby
