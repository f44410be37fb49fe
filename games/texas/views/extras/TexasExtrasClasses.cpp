/*
 * Makes the Texas extras known to the client in two steps. First each view class is registered by
 * name, with its fields tied to named references marked required or optional; then a callback
 * binds each view to the mediator that gives it its models. The string names form a contract with
 * the data that uses them, so renaming a C++ member must not change its string.
 */
#include "games/texas/views/extras/TexasExtrasClasses.h"

#include "common/behaviours/ScoreManager.h"
#include "common/context/ClientSetup.h"
#include "common/context/ModuleContext.h"
#include "games/texas/TexasHoldemContext.h"
#include "games/texas/views/extras/MobileTexasExtensionMediator.h"
#include "games/texas/views/extras/MobileTexasEyeMediator.h"
#include "games/texas/views/extras/MobileTexasGiftMediator.h"
#include "games/texas/views/extras/MobileTexasProgressiveMediator.h"
#include "games/texas/views/extras/MobileTexasQuickGiftMediator.h"
#include "games/texas/views/extras/MobileTexasShieldMediator.h"
#include "platform/ioc/MediationBinder.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::games::texas {
namespace {

using ui::Need;

// The two skill screens, shield and eye, have nothing optional: each reference is declared as
// required.
void registerSkills(ui::ClassRegistry& r) {
    using S = MobileTexasShieldView;
    r.add<S>("MobileTexasShieldView")
        .ref("Cover", &S::Cover, Need::Required)
        .ref("BtnBg", &S::BtnBg, Need::Required)
        .ref("BtnCard1", &S::BtnCard1, Need::Required)
        .ref("BtnCard2", &S::BtnCard2, Need::Required)
        .ref("TxtPrice", &S::TxtPrice, Need::Required);
    using E = MobileTexasEyeView;
    r.add<E>("MobileTexasEyeView")
        .ref("BtnBg", &E::BtnBg, Need::Required)
        .ref("Card", &E::Card, Need::Required)
        .ref("BtnCard", &E::BtnCard, Need::Required)
        .ref("Cover", &E::Cover, Need::Required)
        .ref("TxtTitle", &E::TxtTitle, Need::Required)
        .ref("TxtPrice", &E::TxtPrice, Need::Required);
}

void registerLayers(ui::ClassRegistry& r) {
    // ScoreManager is a common class that may already be in the registry, so it is added only if
    // absent; the jackpot panel's PrizeText has this type.
    if (r.find("ScoreManager") == nullptr) {
        r.add<common::ScoreManager>("ScoreManager")
            .value("duration", &common::ScoreManager::duration)
            .ref("txt", &common::ScoreManager::txt, Need::Optional, ui::Fallback::self());
    }
    using PV = MobileTexasProgressiveView;
    // BtnBlock_1 and SkelThunder may be left out, and the view's Init tests both for null before
    // use.
    r.add<PV>("MobileTexasProgressiveView")
        .ref("BtnBG", &PV::BtnBG, Need::Required)
        .ref("BtnOpen", &PV::BtnOpen, Need::Required)
        .ref("BtnBlock_1", &PV::BtnBlock_1, Need::Optional)
        .ref("PanelProgressive", &PV::PanelProgressive, Need::Required)
        .ref("PrizeText", &PV::PrizeText, Need::Required)
        .ref("SkelThunder", &PV::SkelThunder, Need::Optional)
        .ref("TxtLastWinners", &PV::TxtLastWinners, Need::Required);
    using QV = MobileTexasQuickGiftView;
    // ListPosition is a list of references, and its order counts: the view indexes it by a
    // player's place on the client.
    r.add<QV>("MobileTexasQuickGiftView")
        .refs("ListPosition", &QV::ListPosition, Need::Required)
        .ref("QuickGiftPool", &QV::QuickGiftPool, Need::Required)
        .ref("QuickGiftUse", &QV::QuickGiftUse, Need::Required)
        .ref("QuickGiftItem", &QV::QuickGiftItem, Need::Required);
    using GV = MobileTexasGiftView;
    // The entry is kept in a variable because it is filled in two parts: this class adds its own
    // overlay list, then the inherited declare adds to the same entry.
    auto gifts = r.add<GV>("MobileTexasGiftView");
    gifts.refs("ListPositionOnTable", &GV::ListPositionOnTable, Need::Required);
    GV::declare(gifts);
}

// Both the gift row and the extension panel hand their entry to a declare function; the panel
// first adds its four skill fields.
void registerPanel(ui::ClassRegistry& r) {
    using IV = TexasGiftInGameItem;
    auto row = r.add<IV>("TexasGiftInGameItem");
    IV::declare(row);
    using PV = MobileTexasExtensionView;
    auto panel = r.add<PV>("MobileTexasExtensionView");
    panel.ref("TxtSkillMoney", &PV::TxtSkillMoney, Need::Required)
        .ref("TxtSkillDesc", &PV::TxtSkillDesc, Need::Required)
        .ref("BtnEye", &PV::BtnEye, Need::Required)
        .ref("BtnShield", &PV::BtnShield, Need::Required);
    PV::declare(panel);
}

}  // namespace

void RegisterTexasExtrasClasses(ui::ClassRegistry& registry) {
    // The shield view is the first class registered below, so finding it means an earlier call has
    // been here, and a repeated call adds nothing.
    if (registry.find("MobileTexasShieldView") != nullptr) {
        return;
    }
    registerSkills(registry);
    registerLayers(registry);
    registerPanel(registry);
}

void InstallTexasExtras(common::ClientSetup& setup) {
    // Classes are registered at once, while the bindings wait in the callback until it is given a
    // module context.
    RegisterTexasExtrasClasses(setup.classes());
    setup.bind(TexasPoint::PhoneScreens, "games/texas/views/extras",
               [](common::ModuleContext& context) {
                   auto& binder = context.mediationBinder();
                   // A new view needs a line here as well as a registration above: its mediator's
                   // onRegister is what assigns the models and calls Init.
                   binder.bind<MobileTexasShieldView, MobileTexasShieldMediator>();
                   binder.bind<MobileTexasEyeView, MobileTexasEyeMediator>();
                   binder.bind<MobileTexasProgressiveView, MobileTexasProgressiveMediator>();
                   binder.bind<MobileTexasQuickGiftView, MobileTexasQuickGiftMediator>();
                   binder.bind<MobileTexasGiftView, MobileTexasGiftMediator>();
                   binder.bind<MobileTexasExtensionView, MobileTexasExtensionMediator>();
               });
}

}  // namespace quorva::games::texas
