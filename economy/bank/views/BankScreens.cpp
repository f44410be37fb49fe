/*
 * Registers the bank's view classes by name and pairs the two screens that have behaviour with
 * their mediators. Each entry ties a template field name to a member of the view, so references
 * can be filled in by string. The strings must stay in step with the templates: a renamed member
 * is caught by the compiler here, a changed string is not.
 */
#include "economy/bank/views/BankScreens.h"

#include "economy/bank/views/BankGiveMediator.h"
#include "economy/bank/views/BankGiveView.h"
#include "economy/bank/views/BankMediator.h"
#include "economy/bank/views/BankView.h"
#include "economy/bank/views/StatisticalTablesView.h"
#include "platform/engine/Component.h"

namespace quorva::economy {

using ui::Need;

// A second call does nothing. BankGiveView stands for the whole set, since the three classes are
// added together and it goes in first.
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

    using B = BankView;
    // ref fills a single member and refs a vector, whose order matters to BankView: stars light
    // from the front, and the last element of a coin, card or bar column is its open stack. The
    // test buttons and inputs are Optional, and BankView checks them for null before use.
    r.add<B>("BankView")
        .ref("Cash", &B::Cash, Need::Optional)
        .ref("Saving", &B::Saving, Need::Optional)
        .ref("TxtCash", &B::TxtCash, Need::Required)
        .ref("TxtSaving", &B::TxtSaving, Need::Required)
        .ref("BtnBG", &B::BtnBG, Need::Required)
        .ref("BtnClose", &B::BtnClose, Need::Required)
        .ref("TxtUserName", &B::TxtUserName, Need::Required)
        .ref("TxtMoney", &B::TxtMoney, Need::Required)
        .ref("AvatarImage", &B::AvatarImage, Need::Required)
        .ref("Medal", &B::Medal, Need::Optional)
        .ref("TogAutoAchievement", &B::TogAutoAchievement, Need::Optional)
        .refs("AchievementButton", &B::AchievementButton, Need::Optional)
        .ref("ResetVip", &B::ResetVip, Need::Required)
        .ref("TxtVip", &B::TxtVip, Need::Required)
        .refs("ListStar", &B::ListStar, Need::Required)
        .refs("listColumnCoinDong", &B::listColumnCoinDong, Need::Required)
        .refs("listColumnTheBac", &B::listColumnTheBac, Need::Required)
        .refs("listColumnTheVang", &B::listColumnTheVang, Need::Required)
        .refs("listColumnThoiVang", &B::listColumnThoiVang, Need::Required)
        .refs("listRuby", &B::listRuby, Need::Required)
        .ref("diamond", &B::diamond, Need::Required)
        .ref("BtnUpdateMoneyTest", &B::BtnUpdateMoneyTest, Need::Optional)
        .ref("BtnUpdateVIPTest", &B::BtnUpdateVIPTest, Need::Optional)
        .ref("TxTTest", &B::TxTTest, Need::Optional)
        .ref("TxtViptest", &B::TxtViptest, Need::Optional)
        .ref("Cover", &B::Cover, Need::Required);
    // Declared by the modern layout; it has no behaviour.
    r.add<StatisticalTablesView>("StatisticalTablesView");
}

// StatisticalTablesView gets no mediator because it raises no events and takes no data.
void BindBankMediators(ioc::MediationBinder& m) {
    m.bind<BankGiveView, BankGiveMediator>();
    m.bind<BankView, BankMediator>();
}

}  // namespace quorva::economy
