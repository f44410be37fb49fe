/*
 * Describes the log, jackpot and gift panel classes to the UI class registry, so that templates
 * can name them. Each entry pairs a template name with a C++ type and maps field names to members,
 * marked required or optional. The public function checks for one class name and then runs the
 * three private helpers on the same registry. Some classes add their entries themselves through a
 * static declare, which gets the builder that add returned.
 */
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
    // Only the text comes from the template; the cell's tf has no entry here.
    r.add<MC>("TienLenMessageCellView").ref("TxtMessage", &MC::TxtMessage, Need::Required);
    // ScoreManager is a common class that may be registered already, so it is added only when the
    // name is still free.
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
    // The builder is kept in a variable so that GV::declare can add to the same entry after the
    // two lists.
    auto gifts = r.add<GV>("MobileTienLenGiftView");
    gifts.refs("ListPlayers", &GV::ListPlayers, Need::Required)
        .refs("ListGiftVO", &GV::ListGiftVO, Need::Required);
    GV::declare(gifts);
    using QV = MobileTienLenQuickGiftView;
    r.add<QV>("MobileTienLenQuickGiftView")
        .refs("ListPlayers", &QV::ListPlayers, Need::Required)
        .refs("ListGiftVO", &QV::ListGiftVO, Need::Required)
        .ref("QuickGiftPool", &QV::QuickGiftPool, Need::Required)
        .ref("QuickGiftUse", &QV::QuickGiftUse, Need::Required)
        .ref("QuickGiftItem", &QV::QuickGiftItem, Need::Required);
}

// Row and panel both leave their fields to their own declare, so a new field belongs there and not
// here.
void registerGiftPanel(ui::ClassRegistry& r) {
    using IV = TienlenGiftInGameItem;
    auto row = r.add<IV>("TienlenGiftInGameItem");
    IV::declare(row);
    using PV = MobileTienlenGiftInGameView;
    auto panel = r.add<PV>("MobileTienlenGiftInGameView");
    PV::declare(panel);
}

}  // namespace

void RegisterTienLenPanelClasses(ui::ClassRegistry& r) {
    // One name stands for the whole set: registerLogs adds it first, so finding it means an
    // earlier call has been here, and a repeated call adds nothing twice.
    if (r.find("MobileTienLenMessageView") != nullptr) {
        return;
    }
    registerLogs(r);
    registerGiftLayers(r);
    registerGiftPanel(r);
}

}  // namespace quorva::games::tienlen
