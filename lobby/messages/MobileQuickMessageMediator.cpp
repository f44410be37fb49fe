#include "lobby/messages/MobileQuickMessageMediator.h"

#include <string>

#include "common/context/EventNames.h"

namespace quorva::lobby {

void MobileQuickMessageMediator::onRegister() {
    view().Init();
    listen(dispatcher(), common::MessageEvent::QUICK_MESSAGE,
           [this](const ioc::Event& e) { QuickMessage(e); });
    listen(dispatcher(), common::MessageEvent::PUBLIC_MESSAGE,
           [this](const ioc::Event& e) { PublicMessage(e); });
}

void MobileQuickMessageMediator::QuickMessage(const ioc::Event& evt) {
    view().SpawnCenterMessage(std::string(evt.text().value_or("")));
}

void MobileQuickMessageMediator::PublicMessage(const ioc::Event& evt) {
    if (!settingModel->IsGlobalChat()) {
        return;
    }
    if (const auto* item = evt.dataAs<protocol::ChatItem>()) {
        view().SpawnTopMessage(*item);
    }
}

}  // namespace quorva::lobby
