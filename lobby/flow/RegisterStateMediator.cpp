#include "lobby/flow/RegisterStateMediator.h"

#include "platform/log/Log.h"

namespace quorva::lobby {

void RegisterStateMediator::inject(ioc::Injector& injector) {
    MSM = injector.get<common::IMainStateMachine>();
    LoginItem = injector.get<protocol::LoginItem>();
}

void RegisterStateMediator::onRegister() {
    listen(view().viewDispatcher(), RegisterStateView::REGISTER_EVENT, [](const ioc::Event& event) {
        if (const auto* item = event.dataAs<protocol::RegisterItem>()) {
            log::info("RegisterStateMediator:: " + item->UserName.value_or(""));
        }
    });
    view().Init();
}

}  // namespace quorva::lobby
