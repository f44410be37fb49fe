/*
 * Starts the bottom bar and answers its two click events with log lines; the listeners capture
 * nothing, so they touch neither view nor model.
 */
#include "lobby/shell/BottomBarMediator.h"

#include "platform/log/Log.h"

namespace quorva::lobby {

void BottomBarMediator::onRegister() {
    log::info("BottomBarMediator OnRegister");
    view().init();
    listen(view().viewDispatcher(), BottomBarView::CLICK_PRIVATE_CHAT_EVENT,
           [] { log::info("MenuClick"); });
    listen(view().viewDispatcher(), BottomBarView::CLICK_FRIEND_EVENT,
           [] { log::info("FriendClick"); });
}

}  // namespace quorva::lobby
