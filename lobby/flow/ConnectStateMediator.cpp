/*
 * Runs the terms-and-connect screen: Continue moves the main state machine to
 * state_connect_waiting, and the terms link opens the configured address in the system browser.
 * Without a browser, or when opening fails, the view shows the address instead.
 */
#include "lobby/flow/ConnectStateMediator.h"

#include "common/screens/ScreenData.h"
#include "platform/log/Log.h"

namespace quorva::lobby {

void ConnectStateMediator::inject(ioc::Injector& injector) {
    sm = injector.get<common::IMainStateMachine>();
    ConfigModel = injector.get<common::IConfigModel>();
    settings = injector.get<settings::IKeyValueStore>();
    browser = injector.tryGet<ISystemBrowser>();
}

void ConnectStateMediator::onRegister() {
    // The settings and both listeners must be in place before init: when the terms were accepted
    // earlier, init dispatches the continue event at once, and a later listener would miss it.
    view().settings = settings;
    listen(view().viewDispatcher(), ConnectStateView::CLICK_CONTINUE_EVENT,
           [this] { OnContinue(); });
    listen(view().viewDispatcher(), ConnectStateView::CLICK_TERM_EVENT, [this] { OnTerm(); });
    view().init();
}

void ConnectStateMediator::OnContinue() {
    sm->StateFire(common::MainTrigger::state_connect_waiting);
}

void ConnectStateMediator::OnTerm() {
    const auto server = ConfigModel->serverConfigItem();
    // A missing configuration item gives an empty address, which ends below in a warning.
    const std::string url = server ? common::textOf(server->TermUrl) : std::string();
    log::info("ConnectStateMediator::OnTerm " + url);
    if (url.empty()) {
        log::warning("ConnectStateMediator:: the configuration names no terms of use");
        return;
    }
    // With no desktop opener the player is told where the terms are.
    if (!browser || !browser->Open(url)) {
        log::warning("ConnectStateMediator:: the terms of use could not be opened: " + url);
        view().ShowTermsAddress(url);
    }
}

}  // namespace quorva::lobby
