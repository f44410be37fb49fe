#include "games/slots/layouts/desktop/SlotDesktopInstall.h"

#include "common/context/ClientSetup.h"
#include "common/context/ModuleContext.h"
#include "games/slots/SlotContext.h"
#include "games/slots/layouts/desktop/SlotGameMediator.h"
#include "games/slots/layouts/desktop/SlotReelCellView.h"
#include "games/slots/layouts/desktop/SlotReelMediator.h"
#include "platform/ioc/MediationBinder.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::games::slots {

using ui::Need;

void RegisterSlotDesktopClasses(ui::ClassRegistry& r) {
    if (r.find("SlotGameView") != nullptr) {
        return;
    }
    using G = SlotGameView;
    r.add<G>("SlotGameView")
        .ref("buyinButton", &G::buyinButton, Need::Required)
        .ref("spinButton", &G::spinButton, Need::Required)
        .ref("startBonusButton", &G::startBonusButton, Need::Required)
        .ref("machineListButton", &G::machineListButton, Need::Required)
        .ref("StateText", &G::StateText, Need::Required)
        .ref("UserInfoText", &G::UserInfoText, Need::Required)
        .ref("MachineIdText", &G::MachineIdText, Need::Required)
        .ref("MessageText", &G::MessageText, Need::Required)
        .ref("TotalBetText", &G::TotalBetText, Need::Optional);
    r.add<SlotReelCellView>("SlotReelCellView")
        .ref("testText", &SlotReelCellView::testText, Need::Required);
    using C = SlotReelController;
    r.add<C>("SlotReelController")
        .ref("scroller", &C::scroller, Need::Required)
        .ref("SlotReelCellPrefab", &C::SlotReelCellPrefab, Need::Required);
    using R = SlotReelView;
    r.add<R>("SlotReelView")
        .ref("_slotReel1", &R::_slotReel1, Need::Required)
        .ref("_slotReel2", &R::_slotReel2, Need::Required)
        .ref("_slotReel3", &R::_slotReel3, Need::Required)
        .ref("_slotReel4", &R::_slotReel4, Need::Required)
        .ref("_slotReel5", &R::_slotReel5, Need::Required)
        .value("vScrollerTweenTime", &R::vScrollerTweenTime);
}

void InstallSlotDesktopViews(common::ClientSetup& setup) {
    RegisterSlotDesktopClasses(setup.classes());
    setup.bind(SlotPoint::PhoneScreens, "games/slots/layouts/desktop",
               [](common::ModuleContext& context) {
                   auto& m = context.mediationBinder();
                   m.bind<SlotGameView, SlotGameMediator>();
                   m.bind<SlotReelView, SlotReelMediator>();
               });
}

}  // namespace quorva::games::slots
