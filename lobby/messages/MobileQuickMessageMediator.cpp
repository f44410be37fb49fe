/*
 * Routes two dispatcher events to the toast view: quick texts go straight to the centre line, chat
 * items to the top line if the setting allows it.
 */
#include "lobby/messages/MobileQuickMessageMediator.h"

#include <string>

#include "common/context/EventNames.h"

namespace quorva::lobby {

void MobileQuickMessageMediator::onRegister() {
    view().Init();
    listen(dispatcher(), common::MessageEvent::QUICK_MESSAGE,
           [this](const std::string& text) { QuickMessage(text); });
    listen(dispatcher(), common::MessageEvent::PUBLIC_MESSAGE,
           [this](const protocol::ChatItem& item) { PublicMessage(item); });
}

void MobileQuickMessageMediator::QuickMessage(const std::string& text) {
    view().SpawnCenterMessage(text);
}

void MobileQuickMessageMediator::PublicMessage(const protocol::ChatItem& item) {
    // Asked for each item, so a changed setting applies from the next chat line; one already shown
    // runs out as usual.
    if (!settingModel->IsGlobalChat()) {
        return;
    }
    view().SpawnTopMessage(item);
}

}  // namespace quorva::lobby
