/*
 * Turns a press on the reconnect button into up to two events on the shared dispatcher: the
 * removal of the disconnected screen, then the request to reconnect.
 */
#include "lobby/flow/web/DisconnectedStateMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "common/crosscontext/MainScreenNames.h"
#include "platform/log/Log.h"

namespace quorva::lobby::web {

void DisconnectedStateMediator::inject(ioc::Injector& injector) {
    viewModel = injector.get<common::IViewModel>();
    sm = injector.get<common::IMainStateMachine>();
}

void DisconnectedStateMediator::onRegister() {
    listen(view().viewDispatcher(), DisconnectedStateView::CLICK_EVENT, [this] { OnClick(); });
    // Comes after listen, so the first press already has a listener.
    view().init();
}

void DisconnectedStateMediator::OnClick() {
    log::info("DisconnectedStateMediator::OnClick");
    const std::string name(common::MainScreenNames::DisconnectedPrefab);
    if (const auto* item = viewModel->PrefabItem(name); item != nullptr) {
        // The entry's own Name is what gets removed; the looked-up name stands in when the entry
        // has none.
        dispatcher().dispatch(common::PrefabEvent::REMOVE, item->Name.value_or(name));
    }
    // Sent even when no entry was found, so a missing description does not block reconnecting.
    dispatcher().dispatch(common::LoginEvent::RECONNECT);
}

}  // namespace quorva::lobby::web
