/*
 * Connects the disconnected screen to the main state machine. Reconnect and log out both restart
 * through state_initialize; they differ in what they clear first.
 */
#include "lobby/flow/DisconnectedStateMediator.h"

#include <string>

#include "platform/log/Log.h"

namespace quorva::lobby {

void DisconnectedStateMediator::inject(ioc::Injector& injector) {
    MSM = injector.get<common::IMainStateMachine>();
    playerPrefsService = injector.get<common::IPlayerPrefsService>();
    LoginItem = injector.get<protocol::LoginItem>();
}

void DisconnectedStateMediator::onRegister() {
    // Init reads both objects and may dispatch a reconnect at once, so the handover and the
    // listeners come before it.
    view().playerPrefsService = playerPrefsService;
    view().LoginItem = LoginItem;
    listen(view().viewDispatcher(), DisconnectedStateView::RECONNECT_CLICK_EVENT,
           [this] { OnReconnect(); });
    listen(view().viewDispatcher(), DisconnectedStateView::LOGOUT_CLICK_EVENT,
           [this] { OnLogOut(); });
    view().Init();
}

void DisconnectedStateMediator::OnReconnect() {
    log::info("DisconnectedStateMediator::OnReconnect");
    // Cleared so that an old reason is not shown again on the next disconnect.
    LoginItem->DebugMessage = std::string();
    MSM->StateFire(common::MainTrigger::state_initialize);
}

void DisconnectedStateMediator::OnLogOut() {
    log::info("DisconnectedStateMediator::OnLogOut");
    // Done before the trigger fires, so the restart begins after the reset.
    playerPrefsService->ResetLoginItem();
    MSM->StateFire(common::MainTrigger::state_initialize);
}

}  // namespace quorva::lobby
