/*
 * Connects the give dialog to the bank: it supplies the view's models, then turns the view's close
 * and give events into a dialog removal or a machine transfer.
 */
#include "economy/bank/views/BankGiveMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "economy/bank/BankViewModel.h"
#include "platform/log/Log.h"

namespace quorva::economy {

void BankGiveMediator::onRegister() {
    auto& v = view();
    v.bankModel = bankModel;
    v.bankGiveModel = bankGiveModel;
    v.mainUserModel = mainUserModel;
    v.soundModel = soundModel;
    // Init reads the give target and the bank at once, so the models have to be set before it.
    v.Init();
    listen(v.viewDispatcher(), BankGiveView::BANK_EVENT_GIVE_CLOSE, [this] { OnClose(); });
    listen(v.viewDispatcher(), BankGiveView::BANK_EVENT_GIVE,
           [this](const ioc::Event& e) { OnGive(e); });
}

void BankGiveMediator::OnClose() {
    dispatcher().dispatch(common::PrefabEvent::REMOVE, std::string(BankViewModel::BankGivePrefab));
}

void BankGiveMediator::OnGive(const ioc::Event& e) {
    // Tested here because the machine drops an unpermitted trigger silently. On the accepted path
    // the dialog is closed later, by BankTransferHandler's request.
    if (!BSM->States().isInState(BankStates::show)) {
        log::warning("BankGiveMediator:: the bank awaits another answer, nothing sent");
        return;
    }
    const auto* item = e.dataAs<protocol::TransferItem>();
    if (item == nullptr) {
        log::warning("BankGiveMediator:: no transfer to send");
        return;
    }
    BSM->Transfer(*item);
}

}  // namespace quorva::economy
