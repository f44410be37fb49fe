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
    if (r.find("ScoreManager") == nullptr) {
        r.add<common::ScoreManager>("ScoreManager")
            .value("duration", &common::ScoreManager::duration)
            .ref("txt", &common::ScoreManager::txt, Need::Optional, ui::Fallback::self());
    }
    using PV = MobileTexasProgressiveView;
    r.add<PV>("MobileTexasProgressiveView")
        .ref("BtnBG", &PV::BtnBG, Need::Required)
        .ref("BtnOpen", &PV::BtnOpen, Need::Required)
        .ref("BtnBlock_1", &PV::BtnBlock_1, Need::Optional)
        .ref("PanelProgressive", &PV::PanelProgressive, Need::Required)
        .ref("PrizeText", &PV::PrizeText, Need::Required)
        .ref("SkelThunder", &PV::SkelThunder, Need::Optional)
        .ref("TxtLastWinners", &PV::TxtLastWinners, Need::Required);
    using QV = MobileTexasQuickGiftView;
    r.add<QV>("MobileTexasQuickGiftView")
        .refs("ListPosition", &QV::ListPosition, Need::Required)
        .ref("QuickGiftPool", &QV::QuickGiftPool, Need::Required)
        .ref("QuickGiftUse", &QV::QuickGiftUse, Need::Required)
        .ref("QuickGiftItem", &QV::QuickGiftItem, Need::Required);
    using GV = MobileTexasGiftView;
    r.add<GV>("MobileTexasGiftView")
        .refs("ListPositionOnTable", &GV::ListPositionOnTable, Need::Required)
        .refs("ListPlayerOutTable_Left", &GV::ListPlayerOutTable_Left, Need::Required)
        .refs("ListPlayerOutTable_Right", &GV::ListPlayerOutTable_Right, Need::Required)
        .ref("QuickGiftPool", &GV::QuickGiftPool, Need::Required)
        .ref("QuickGiftUse", &GV::QuickGiftUse, Need::Required)
        .ref("QuickGiftItem", &GV::QuickGiftItem, Need::Required);
}

void registerPanel(ui::ClassRegistry& r) {
    using IV = TexasGiftInGameItem;
    r.add<IV>("TexasGiftInGameItem")
        .ref("VipObj", &IV::VipObj, Need::Optional)
        .ref("TxtMoney", &IV::TxtMoney, Need::Required)
        .ref("BtnSend", &IV::BtnSend, Need::Required)
        .ref("BtnSendAll", &IV::BtnSendAll, Need::Optional)
        .ref("SkelGraphic", &IV::SkelGraphic, Need::Optional);
    using PV = MobileTexasExtensionView;
    r.add<PV>("MobileTexasExtensionView")
        .ref("GiftPanel", &PV::GiftPanel, Need::Required)
        .ref("BtnBg", &PV::BtnBg, Need::Required)
        .ref("Cover", &PV::Cover, Need::Required)
        .ref("TxtError", &PV::TxtError, Need::Required)
        .ref("UserName", &PV::UserName, Need::Required)
        .ref("AvatarImage", &PV::AvatarImage, Need::Required)
        .ref("AvatarBoder", &PV::AvatarBoder, Need::Optional)
        .ref("BtnProfile", &PV::BtnProfile, Need::Required)
        .ref("TxtSkillMoney", &PV::TxtSkillMoney, Need::Required)
        .ref("TxtSkillDesc", &PV::TxtSkillDesc, Need::Required)
        .ref("BtnEye", &PV::BtnEye, Need::Required)
        .ref("BtnShield", &PV::BtnShield, Need::Required)
        .ref("QuickGiftItemPrefab", &PV::QuickGiftItemPrefab, Need::Required)
        .ref("VipGiftItemPrefab", &PV::VipGiftItemPrefab, Need::Required)
        .ref("QuickGiftScroll", &PV::QuickGiftScroll, Need::Required)
        .ref("StayGiftScroll", &PV::StayGiftScroll, Need::Required)
        .ref("VipGiftScroll", &PV::VipGiftScroll, Need::Required);
}

}  // namespace

void RegisterTexasExtrasClasses(ui::ClassRegistry& registry) {
    if (registry.find("MobileTexasShieldView") != nullptr) {
        return;
    }
    registerSkills(registry);
    registerLayers(registry);
    registerPanel(registry);
}

void InstallTexasExtras(common::ClientSetup& setup) {
    RegisterTexasExtrasClasses(setup.classes());
    setup.bind(TexasPoint::PhoneScreens, "games/texas/views/extras",
               [](common::ModuleContext& context) {
                   auto& binder = context.mediationBinder();
                   binder.bind<MobileTexasShieldView, MobileTexasShieldMediator>();
                   binder.bind<MobileTexasEyeView, MobileTexasEyeMediator>();
                   binder.bind<MobileTexasProgressiveView, MobileTexasProgressiveMediator>();
                   binder.bind<MobileTexasQuickGiftView, MobileTexasQuickGiftMediator>();
                   binder.bind<MobileTexasGiftView, MobileTexasGiftMediator>();
                   binder.bind<MobileTexasExtensionView, MobileTexasExtensionMediator>();
               });
}

}  // namespace quorva::games::texas
