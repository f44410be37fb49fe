/*
 * Carries a submitted name to the state machine and the text of a refusal back to the form.
 * Nothing here closes the form, so the player can correct a refused name and submit again.
 */
#include "lobby/profile/ChangeUserNameMediator.h"

#include "common/context/EventNames.h"
#include "platform/log/Log.h"

namespace quorva::lobby {

void ChangeUserNameMediator::inject(ioc::Injector& injector) {
    MSM = injector.get<common::IMainStateMachine>();
    LoginItem = injector.tryGet<protocol::LoginItem>();
    soundModel = injector.tryGet<common::ISoundModel>();
}

void ChangeUserNameMediator::onRegister() {
    // Set before Init and possibly null; the button's handler tests it on each click.
    view().soundModel = soundModel;
    view().Init();
    listen(view().viewDispatcher(), ChangeUserNameView::SUBMIT_CLICK, [this](const ioc::Event& e) {
        const std::string name(e.text().value_or(""));
        log::info("ChangeUserNameMediator::OnSubmitClick:: " + name);
        MSM->UpdateUserName(name);
    });
    // Bare: a refusal without a text is ignored.
    listen(dispatcher(), common::UserEvent::USER_NAME_UPDATE_ERROR.key(),
           [this](const ioc::Event& e) {
               const auto text = e.text();
               if (!text) {
                   return;
               }
               log::info("ChangeUserNameMediator::OnUpdateUserNameError:: " + std::string(*text));
               // ShowError escapes the text, so markup sent by the server shows as plain
               // characters.
               view().ShowError(*text);
           });
}

}  // namespace quorva::lobby
