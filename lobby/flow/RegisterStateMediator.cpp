/*
 * Subscribes to the registration form's event before starting its view, and logs the submitted
 * user name, or empty text when the item carries none.
 */
#include "lobby/flow/RegisterStateMediator.h"

#include "platform/log/Log.h"

namespace quorva::lobby {

void RegisterStateMediator::inject(ioc::Injector& injector) {
    MSM = injector.get<common::IMainStateMachine>();
    LoginItem = injector.get<protocol::LoginItem>();
}

void RegisterStateMediator::onRegister() {
    listen(view().viewDispatcher(), RegisterStateView::REGISTER_EVENT,
           [](const protocol::RegisterItem& item) {
               log::info("RegisterStateMediator:: " + item.UserName.value_or(""));
           });
    view().Init();
}

}  // namespace quorva::lobby
