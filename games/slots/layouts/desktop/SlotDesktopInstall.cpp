/*
 * Makes the desktop slot screens known to the client in two steps. The class registry first learns
 * each view's name and the fields that can be filled in, then a callback tells the slot room's
 * context which mediator drives which view. InstallSlotDesktopViews runs both steps, while
 * RegisterSlotDesktopClasses does the first alone. Fields are registered under strings, so
 * renaming a member here leaves its registered name as it was until the string is changed too.
 */
#include "games/slots/layouts/desktop/SlotDesktopInstall.h"

#include "common/context/ClientSetup.h"
#include "common/context/ModuleContext.h"
#include "games/slots/SlotContext.h"
#include "games/slots/layouts/desktop/SlotBonusCardMediator.h"
#include "games/slots/layouts/desktop/SlotBonusEndMediator.h"
#include "games/slots/layouts/desktop/SlotBonusMediator.h"
#include "games/slots/layouts/desktop/SlotDoubleDownMediator.h"
#include "games/slots/layouts/desktop/SlotGameMediator.h"
#include "games/slots/layouts/desktop/SlotMachineListMediator.h"
#include "games/slots/layouts/desktop/SlotProgressiveMediator.h"
#include "games/slots/layouts/desktop/SlotReelCellView.h"
#include "games/slots/layouts/desktop/SlotReelMediator.h"
#include "platform/ioc/MediationBinder.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::games::slots {

using ui::Need;

namespace {

// Adds the card board, free-spin panel, bonus end, gamble and progressive screens. It has no guard
// against a second run and relies on the one in its caller.
void registerBonus(ui::ClassRegistry& r) {
    using C = SlotBonusCardView;
    // Each string must stay beside the member of the same name, odd spelling included, as in
    // FourTeenButton. The buttons share one type, so a crossed pair would still compile and put a
    // card's value and index on the wrong button.
    r.add<C>("SlotBonusCardView")
        .ref("OneButton", &C::OneButton, Need::Required)
        .ref("TwoButton", &C::TwoButton, Need::Required)
        .ref("ThreeButton", &C::ThreeButton, Need::Required)
        .ref("FourButton", &C::FourButton, Need::Required)
        .ref("FiveButton", &C::FiveButton, Need::Required)
        .ref("SixButton", &C::SixButton, Need::Required)
        .ref("SevenButton", &C::SevenButton, Need::Required)
        .ref("EightButton", &C::EightButton, Need::Required)
        .ref("NineButton", &C::NineButton, Need::Required)
        .ref("TenButton", &C::TenButton, Need::Required)
        .ref("ElevenButton", &C::ElevenButton, Need::Required)
        .ref("TwelveButton", &C::TwelveButton, Need::Required)
        .ref("ThirteenButton", &C::ThirteenButton, Need::Required)
        .ref("FourTeenButton", &C::FourTeenButton, Need::Required)
        .ref("FifteenButton", &C::FifteenButton, Need::Required)
        .ref("SixteenButton", &C::SixteenButton, Need::Required)
        .ref("SeventeenButton", &C::SeventeenButton, Need::Required)
        .ref("EighteenButton", &C::EighteenButton, Need::Required)
        .ref("NineteenButton", &C::NineteenButton, Need::Required)
        .ref("TwentyButton", &C::TwentyButton, Need::Required)
        .ref("TwentyoneButton", &C::TwentyoneButton, Need::Optional)
        .ref("InfoText", &C::InfoText, Need::Required);
    // The view tests InfoText before each write all the same, so its own code does not lean on
    // Required.
    r.add<SlotBonusView>("SlotBonusView").ref("InfoText", &SlotBonusView::InfoText, Need::Required);
    r.add<SlotBonusEndView>("SlotBonusEndView")
        .ref("InfoText", &SlotBonusEndView::InfoText, Need::Required);
    using D = SlotDoubleDownView;
    r.add<D>("SlotDoubleDownView")
        .ref("InfoText", &D::InfoText, Need::Required)
        .ref("BigButton", &D::BigButton, Need::Required)
        .ref("SmallButton", &D::SmallButton, Need::Required)
        .ref("BonusEndButton", &D::BonusEndButton, Need::Required);
    using P = SlotProgressiveView;
    r.add<P>("SlotProgressiveView")
        .ref("FiveButton", &P::FiveButton, Need::Required)
        .ref("SixButton", &P::SixButton, Need::Required)
        .ref("SevenButton", &P::SevenButton, Need::Required)
        .ref("EightButton", &P::EightButton, Need::Required)
        .ref("NineButton", &P::NineButton, Need::Required);
}

// Adds the machine list and its row as two classes. Like registerBonus, it counts on the caller's
// guard.
void registerMachineList(ui::ClassRegistry& r) {
    using C = SlotMachineCellView;
    // All nine texts of a row are Required, so a row template has to supply the full set.
    r.add<C>("SlotMachineCellView")
        .ref("MachineIdText", &C::MachineIdText, Need::Required)
        .ref("PlayerText", &C::PlayerText, Need::Required)
        .ref("SpinCountText", &C::SpinCountText, Need::Required)
        .ref("BonusCountText", &C::BonusCountText, Need::Required)
        .ref("TH5Text", &C::TH5Text, Need::Required)
        .ref("TH6Text", &C::TH6Text, Need::Required)
        .ref("TH7Text", &C::TH7Text, Need::Required)
        .ref("TH8Text", &C::TH8Text, Need::Required)
        .ref("TH9Text", &C::TH9Text, Need::Required);
    using L = SlotMachineListView;
    r.add<L>("SlotMachineListView")
        .ref("scroller", &L::scroller, Need::Required)
        .ref("SlotMachineCellPrefab", &L::SlotMachineCellPrefab, Need::Required)
        .ref("CloseButton", &L::CloseButton, Need::Required);
}

}  // namespace

// May be called more than once: InstallSlotDesktopViews calls it, and so may code that needs only
// the classes.
void RegisterSlotDesktopClasses(ui::ClassRegistry& r) {
    // SlotGameView stands for the whole set: once it is found, everything here is taken as
    // registered. A class added below is therefore skipped too if that name is already in the
    // registry.
    if (r.find("SlotGameView") != nullptr) {
        return;
    }
    registerBonus(r);
    registerMachineList(r);
    using G = SlotGameView;
    // TotalBetText is the one Optional field of this view, so code that uses it has to allow for
    // an unset reference.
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
    // Has the same shape as the machine list: a scroller and the prefab for its cells.
    r.add<C>("SlotReelController")
        .ref("scroller", &C::scroller, Need::Required)
        .ref("SlotReelCellPrefab", &C::SlotReelCellPrefab, Need::Required);
    using R = SlotReelView;
    // The tween time goes in through value instead of ref, as it is a setting of the view and not
    // a link to another object. It takes no Need.
    r.add<R>("SlotReelView")
        .ref("_slotReel1", &R::_slotReel1, Need::Required)
        .ref("_slotReel2", &R::_slotReel2, Need::Required)
        .ref("_slotReel3", &R::_slotReel3, Need::Required)
        .ref("_slotReel4", &R::_slotReel4, Need::Required)
        .ref("_slotReel5", &R::_slotReel5, Need::Required)
        .value("vScrollerTweenTime", &R::vScrollerTweenTime);
}

void InstallSlotDesktopViews(common::ClientSetup& setup) {
    // Registration stays outside the callback, so it does not depend on when or how often the
    // callback runs.
    RegisterSlotDesktopClasses(setup.classes());
    setup.bind(SlotPoint::PhoneScreens, "games/slots/layouts/desktop",
               [](common::ModuleContext& context) {
                   auto& m = context.mediationBinder();
                   // Each pair has to match the view type in the mediator's own base:
                   // SlotBonusCardMediator, for one, derives from MediatorFor<SlotBonusCardView>.
                   m.bind<SlotGameView, SlotGameMediator>();
                   m.bind<SlotReelView, SlotReelMediator>();
                   m.bind<SlotProgressiveView, SlotProgressiveMediator>();
                   m.bind<SlotBonusCardView, SlotBonusCardMediator>();
                   m.bind<SlotDoubleDownView, SlotDoubleDownMediator>();
                   m.bind<SlotBonusEndView, SlotBonusEndMediator>();
                   m.bind<SlotBonusView, SlotBonusMediator>();
                   // Only the list is bound, not its rows; SlotMachineCellView, SlotReelCellView
                   // and SlotReelController are registered above but get no mediator here.
                   m.bind<SlotMachineListView, SlotMachineListMediator>();
               });
}

}  // namespace quorva::games::slots
