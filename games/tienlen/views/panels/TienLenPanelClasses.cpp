#include "games/tienlen/views/panels/TienLenPanelClasses.h"

#include "common/behaviours/ScoreManager.h"
#include "games/tienlen/views/panels/MobileTienLenGiftView.h"
#include "games/tienlen/views/panels/MobileTienLenMessageView.h"
#include "games/tienlen/views/panels/MobileTienLenQuickGiftView.h"
#include "games/tienlen/views/panels/MobileTienlenGiftInGameView.h"
#include "games/tienlen/views/panels/TienLenMessageCellView.h"
#include "games/tienlen/views/panels/TienLenProgressiveView.h"

namespace quorva::games::tienlen {
namespace {

using ui::Need;

void registerLogs(ui::ClassRegistry& r) {
    using MV = MobileTienLenMessageView;
    r.add<MV>("MobileTienLenMessageView")
        .ref("mLoopListView", &MV::mLoopListView, Need::Required)
        .ref("BtnClear", &MV::BtnClear, Need::Required);
    using MC = TienLenMessageCellView;
    r.add<MC>("TienLenMessageCellView").ref("TxtMessage", &MC::TxtMessage, Need::Required);
    if (r.find("ScoreManager") == nullptr) {
        r.add<common::ScoreManager>("ScoreManager")
            .value("duration", &common::ScoreManager::duration)
            .ref("txt", &common::ScoreManager::txt, Need::Optional, ui::Fallback::self());
    }
    using PV = TienLenProgressiveView;
    r.add<PV>("TienLenProgressiveView")
        .ref("BtnBG", &PV::BtnBG, Need::Required)
        .ref("BtnOpen", &PV::BtnOpen, Need::Required)
        .ref("BtnBlock_1", &PV::BtnBlock_1, Need::Optional)
        .ref("PanelProgressive", &PV::PanelProgressive, Need::Required)
        .ref("PrizeText", &PV::PrizeText, Need::Required)
        .ref("SkelThunder", &PV::SkelThunder, Need::Optional)
        .ref("TxtLastWinners", &PV::TxtLastWinners, Need::Required);
}

void registerGiftLayers(ui::ClassRegistry& r) {
    using GV = MobileTienLenGiftView;
    r.add<GV>("MobileTienLenGiftView")
        .refs("ListPlayers", &GV::ListPlayers, Need::Required)
        .refs("ListGiftVO", &GV::ListGiftVO, Need::Required)
        .refs("ListPlayerOutTable_Left", &GV::ListPlayerOutTable_Left, Need::Required)
        .refs("ListPlayerOutTable_Right", &GV::ListPlayerOutTable_Right, Need::Required)
        .ref("QuickGiftPool", &GV::QuickGiftPool, Need::Required)
        .ref("QuickGiftUse", &GV::QuickGiftUse, Need::Required)
        .ref("QuickGiftItem", &GV::QuickGiftItem, Need::Required);
    using QV = MobileTienLenQuickGiftView;
    r.add<QV>("MobileTienLenQuickGiftView")
        .refs("ListPlayers", &QV::ListPlayers, Need::Required)
        .refs("ListGiftVO", &QV::ListGiftVO, Need::Required)
        .ref("QuickGiftPool", &QV::QuickGiftPool, Need::Required)
        .ref("QuickGiftUse", &QV::QuickGiftUse, Need::Required)
        .ref("QuickGiftItem", &QV::QuickGiftItem, Need::Required);
}

void registerGiftPanel(ui::ClassRegistry& r) {
    using IV = TienlenGiftInGameItem;
    r.add<IV>("TienlenGiftInGameItem")
        .ref("VipObj", &IV::VipObj, Need::Optional)
        .ref("TxtMoney", &IV::TxtMoney, Need::Required)
        .ref("BtnSend", &IV::BtnSend, Need::Required)
        .ref("BtnSendAll", &IV::BtnSendAll, Need::Optional)
        .ref("SkelGraphic", &IV::SkelGraphic, Need::Optional);
    using PV = MobileTienlenGiftInGameView;
    r.add<PV>("MobileTienlenGiftInGameView")
        .ref("GiftPanel", &PV::GiftPanel, Need::Required)
        .ref("BtnBg", &PV::BtnBg, Need::Required)
        .ref("Cover", &PV::Cover, Need::Required)
        .ref("TxtError", &PV::TxtError, Need::Required)
        .ref("UserName", &PV::UserName, Need::Required)
        .ref("AvatarImage", &PV::AvatarImage, Need::Required)
        .ref("AvatarBoder", &PV::AvatarBoder, Need::Optional)
        .ref("BtnProfile", &PV::BtnProfile, Need::Required)
        .ref("QuickGiftItemPrefab", &PV::QuickGiftItemPrefab, Need::Required)
        .ref("VipGiftItemPrefab", &PV::VipGiftItemPrefab, Need::Required)
        .ref("QuickGiftScroll", &PV::QuickGiftScroll, Need::Required)
        .ref("StayGiftScroll", &PV::StayGiftScroll, Need::Required)
        .ref("VipGiftScroll", &PV::VipGiftScroll, Need::Required);
}

}  // namespace

void RegisterTienLenPanelClasses(ui::ClassRegistry& r) {
    if (r.find("MobileTienLenMessageView") != nullptr) {
        return;
    }
    registerLogs(r);
    registerGiftLayers(r);
    registerGiftPanel(r);
}

}  // namespace quorva::games::tienlen
