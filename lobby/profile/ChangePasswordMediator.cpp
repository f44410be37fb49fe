/*
 * Turns the form's two events into actions: a submit hands the password item to the state machine
 * and then removes the form's prefab, a close just removes it. The view has checked the input
 * before it raises the submit.
 */
#include "lobby/profile/ChangePasswordMediator.h"

#include "common/context/EventNames.h"
#include "common/crosscontext/MainScreenNames.h"
#include "platform/log/Log.h"

namespace quorva::lobby {

void ChangePasswordMediator::inject(ioc::Injector& injector) {
    MSM = injector.get<common::IMainStateMachine>();
    LoginItem = injector.tryGet<protocol::LoginItem>();
    soundModel = injector.tryGet<common::ISoundModel>();
}

void ChangePasswordMediator::onRegister() {
    view().soundModel = soundModel;
    view().Init();
    // Copied into both handlers, so it outlives this call.
    const auto close = [this] {
        dispatcher().dispatch(common::PrefabEvent::REMOVE,
                              std::string(common::MainScreenNames::ChangeUserPasswordPrefab));
    };
    listen(view().viewDispatcher(), ChangePasswordView::SUBMIT_CLICK,
           [this, close](const ioc::Event& e) {
               const auto* item = e.dataAs<protocol::PasswordItem>();
               // An event without a PasswordItem is dropped and the form stays open.
               if (item == nullptr) {
                   return;
               }
               // The item stays out of the log because it holds both passwords.
               log::info("ChangePasswordMediator::OnSubmitClick:: ");
               MSM->UpdatePassword(*item);
               close();
           });
    listen(view().viewDispatcher(), ChangePasswordView::CLOSE_CLICK, [close] { close(); });
}

}  // namespace quorva::lobby
