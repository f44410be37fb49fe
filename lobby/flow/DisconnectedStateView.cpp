/*
 * Shows why the connection was lost and decides whether to reconnect without the player. Init
 * binds the buttons, fills in the reason and passes the login state to Decide, whose answer either
 * triggers the same path as a Reconnect click or leaves the screen waiting.
 */
#include "lobby/flow/DisconnectedStateView.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/RichText.h"

namespace quorva::lobby {

namespace {
// Automatic restarts allowed since the last successful login.
constexpr int kAutomaticTries = 2;
}  // namespace

DisconnectedStateView::Decision DisconnectedStateView::Decide(bool rememberedLogin,
                                                              bool isAutoReconnect,
                                                              int autoReconnectTry) {
    // Counts 0 and 1 still allow a restart; 2 does not.
    const bool triesLeft = autoReconnectTry < kAutomaticTries;
    if (rememberedLogin) {
        // With a remembered login the flag must be set too: flag on and 1 try gives Reconnect,
        // flag off and 0 tries gives Wait.
        return isAutoReconnect && triesLeft ? Decision::Reconnect : Decision::Wait;
    }
    // Without a remembered login the flag is ignored: 0 tries gives Reconnect, 2 gives
    // WaitWithoutLogout.
    return triesLeft ? Decision::Reconnect : Decision::WaitWithoutLogout;
}

void DisconnectedStateView::Init() {
    if (auto* b = ReconnectButton.get()) {
        b->onClick.add([this] { OnReConnectClick(); });
    }
    if (auto* b = LogoutButton.get()) {
        b->onClick.add([this] { OnLogoutClick(); });
    }
    if (auto* t = MessageText.get()) {
        const std::string why = LoginItem ? LoginItem->DebugMessage.value_or("") : "";
        // A missing login item, a missing message and an empty one all end in the default
        // sentence.
        t->setText(ui::escapeRichText(why.empty() ? std::string(kNoReason) : why));
    }
    const bool remembered = playerPrefsService &&
                            playerPrefsService->HasKey(common::IPlayerPrefsService::LOGIN_ITEM_KEY);
    const bool automatic = LoginItem && LoginItem->IsAutoReconnect;
    const int tries = LoginItem ? LoginItem->AutoReconnectTry : 0;
    switch (Decide(remembered, automatic, tries)) {
        case Decision::Reconnect:
            // The count is raised only in OnReConnectClick, hence the + 1 here.
            log::info("DisconnectedStateView:: reconnecting by itself, try " +
                      std::to_string(tries + 1));
            OnReConnectClick();
            break;
        case Decision::WaitWithoutLogout:
            if (auto* b = LogoutButton.get()) {
                // No login is remembered in this case, so the log-out button is hidden.
                b->gameObject().setActive(false);
            }
            break;
        case Decision::Wait:
            break;
    }
}

void DisconnectedStateView::OnReConnectClick() {
    if (LoginItem) {
        // A click by the player counts as well, so it uses up one of the automatic tries. It is
        // raised before the dispatch, so listeners see the new count.
        ++LoginItem->AutoReconnectTry;
    }
    viewDispatcher().dispatch(RECONNECT_CLICK_EVENT);
}

void DisconnectedStateView::OnLogoutClick() {
    viewDispatcher().dispatch(LOGOUT_CLICK_EVENT);
}

}  // namespace quorva::lobby
