/*
 * Connects the bank screen to the bank model and the state machine: the held bank and the player
 * go into the view before its init, clicks come back as events on the view's own dispatcher, and
 * model updates arrive on the mediator's.
 */
#include "economy/bank/views/BankMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "economy/bank/BankViewModel.h"
#include "platform/log/Log.h"

namespace quorva::economy {

void BankMediator::onRegister() {
    auto& v = view();
    const auto& held = bankModel->BankItem();
    log::info("BankMediator " + std::to_string(held ? held->Coin : 0));
    v.bankItem = held ? &*held : nullptr;
    v.userModel = userModel;
    v.init();
    auto& on = v.viewDispatcher();
    listen(on, BankView::CLICK_CLOSE_EVENT, [this] {
        dispatcher().dispatch(common::PrefabEvent::REMOVE, std::string(BankViewModel::BankPrefab));
    });
    listen(on, BankView::CLICK_NDIE_EVENT, [this] {
        const auto& bank = bankModel->BankItem();
        log::error("NDice Click CurrentState:: " + fsm::describe(BSM->States().state()) + " $" +
                   std::to_string(bank ? bank->Coin : 0));
    });
    listen(on, BankView::CLICK_ACHIEVEMENT_EVENT,
           [] { log::error("Achievement Click achievementValue:: "); });
    listen(dispatcher(), common::IBankModel::BANK_UPDATE, [this] { view().BankUpdate(); });
    // Fired last, so that the update listener is already in place when the bank's answer arrives.
    BSM->StateFire(BankTrigger::state_status);
}

}  // namespace quorva::economy
