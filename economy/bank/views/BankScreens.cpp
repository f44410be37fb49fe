#include "economy/bank/views/BankScreens.h"

#include "economy/bank/views/BankGiveMediator.h"
#include "economy/bank/views/BankGiveView.h"

namespace quorva::economy {

using ui::Need;

void RegisterBankClasses(ui::ClassRegistry& r) {
    if (r.find("BankGiveView") != nullptr) {
        return;
    }
    using G = BankGiveView;
    r.add<G>("BankGiveView")
        .ref("BtnBG", &G::BtnBG, Need::Required)
        .ref("BtnClose", &G::BtnClose, Need::Required)
        .ref("TxtTittle", &G::TxtTittle, Need::Required)
        .ref("BtnTab", &G::BtnTab, Need::Required)
        .ref("Coin", &G::Coin, Need::Required)
        .ref("Gem", &G::Gem, Need::Required)
        .ref("Tab", &G::Tab, Need::Required)
        .ref("TxtCoinDetail", &G::TxtCoinDetail, Need::Required)
        .ref("TxtGemDetail", &G::TxtGemDetail, Need::Required)
        .ref("TxtValue", &G::TxtValue, Need::Required)
        .ref("mSlider", &G::mSlider, Need::Required)
        .ref("BtnMinus", &G::BtnMinus, Need::Required)
        .ref("BtnPlus", &G::BtnPlus, Need::Required)
        .ref("TxtError", &G::TxtError, Need::Optional)
        .ref("BtnSend", &G::BtnSend, Need::Required);
}

void BindBankMediators(ioc::MediationBinder& m) {
    m.bind<BankGiveView, BankGiveMediator>();
}

}  // namespace quorva::economy
