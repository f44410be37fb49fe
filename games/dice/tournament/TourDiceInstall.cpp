/*
 * Makes the tournament screens known to the client in two steps: their classes are registered
 * under names, with the fields that belong to each, and their views are bound to mediators.
 * InstallTourScreens is the entry; it registers the classes straight away and leaves the binding
 * to a callback that receives the module context. Eleven classes are registered but nine are
 * bound, since the two cell classes, TourUserCellView and TourUserGridCellVO, get no mediator
 * here.
 */
#include "games/dice/tournament/TourDiceInstall.h"

#include "common/context/ClientSetup.h"
#include "common/context/ModuleContext.h"
#include "games/dice/DiceContext.h"
#include "games/dice/tournament/TourDiceBar/TourDiceBarMediator.h"
#include "games/dice/tournament/TourDiceBar/TourDiceClockMediator.h"
#include "games/dice/tournament/TourDiceController/TourDiceControllerMediator.h"
#include "games/dice/tournament/TourDiceInitialize/TourDiceInitializeMediator.h"
#include "games/dice/tournament/TourDiceSetting/TourDiceSettingMediator.h"
#include "games/dice/tournament/TourDiceShowWinner/TourDiceShowWinnerMediator.h"
#include "games/dice/tournament/TourDiceUserList/TourDiceUserListMediator.h"
#include "games/dice/tournament/TourDiceUserList/TourUserGridCellVO.h"
#include "games/dice/tournament/TourDiceUserRegister/TourDiceUserRegisterMediator.h"
#include "games/dice/tournament/TourDiceViewController/TourDiceViewControllerMediator.h"
#include "platform/ioc/MediationBinder.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::games::dice {
namespace {

using ui::Need;

// The view controller is registered by its name alone, with no fields. The host controls need all
// eight buttons of the view's wiring table and the message text. Although they are required here,
// TourDiceControllerView still tests every one of these references before using it.
void registerControls(ui::ClassRegistry& r) {
    r.add<TourDiceViewControllerView>("TourDiceViewControllerView");
    using C = TourDiceControllerView;
    // The name in quotes and the member pointer are separate: renaming the C++ field leaves the
    // registered name as it was. Both say TourRestButton, while the method that button runs is
    // TourReset.
    r.add<C>("TourDiceControllerView")
        .ref("CloseButton", &C::CloseButton, Need::Required)
        .ref("CloseBgButton", &C::CloseBgButton, Need::Required)
        .ref("RegistrationEnableButton", &C::RegistrationEnableButton, Need::Required)
        .ref("RegistrationDisableButton", &C::RegistrationDisableButton, Need::Required)
        .ref("TourStartButton", &C::TourStartButton, Need::Required)
        .ref("TourStopButton", &C::TourStopButton, Need::Required)
        .ref("TourRestButton", &C::TourRestButton, Need::Required)
        .ref("TourInviteButton", &C::TourInviteButton, Need::Required)
        .ref("MessageText", &C::MessageText, Need::Required);
}

// The prize fields follow one pattern, a coin text, a gem text and a gem object for each of the
// places 1 to 3. The lobby registers the same nine names, but as members of another class, so a
// change here doesn't reach it.
void registerRegistration(ui::ClassRegistry& r) {
    using V = TourDiceUserRegisterView;
    r.add<V>("TourDiceUserRegisterView")
        .ref("BtnClose", &V::BtnClose, Need::Required)
        .ref("BackgroundButton", &V::BackgroundButton, Need::Required)
        .ref("TourTypeText", &V::TourTypeText, Need::Required)
        .ref("ErrorText", &V::ErrorText, Need::Required)
        .ref("InfoText", &V::InfoText, Need::Required)
        .ref("BuyButton", &V::BuyButton, Need::Required)
        .ref("CoverObj", &V::CoverObj, Need::Required)
        .ref("TxtCoin_1", &V::TxtCoin_1, Need::Required)
        .ref("TxtCoin_2", &V::TxtCoin_2, Need::Required)
        .ref("TxtCoin_3", &V::TxtCoin_3, Need::Required)
        .ref("TxtGem_1", &V::TxtGem_1, Need::Required)
        .ref("TxtGem_2", &V::TxtGem_2, Need::Required)
        .ref("TxtGem_3", &V::TxtGem_3, Need::Required)
        .ref("ObjGem_1", &V::ObjGem_1, Need::Required)
        .ref("ObjGem_2", &V::ObjGem_2, Need::Required)
        .ref("ObjGem_3", &V::ObjGem_3, Need::Required);
}

// Registers two kinds of row beside the contestants screen. TourUserGridCellVO is the one the
// lobby uses: TourDiceInitializeView looks for that component on its rows and writes the names
// into it.
void registerContestants(ui::ClassRegistry& r) {
    using L = TourDiceUserListView;
    r.add<L>("TourDiceUserListView")
        .ref("CloseButton", &L::CloseButton, Need::Required)
        .ref("BtnBG", &L::BtnBG, Need::Required)
        .ref("RefreshButton", &L::RefreshButton, Need::Required)
        .ref("CoverObject", &L::CoverObject, Need::Required)
        .ref("mLoopListView", &L::mLoopListView, Need::Required)
        .ref("myCellView", &L::myCellView, Need::Required);
    using C = TourUserCellView;
    // The background is optional in this cell, while the lobby's row cell requires one. Blue and
    // DarkBlue are colour values and not references, hence color() in place of ref().
    r.add<C>("TourUserCellView")
        .ref("IndexText", &C::IndexText, Need::Required)
        .ref("UserNameText", &C::UserNameText, Need::Required)
        .ref("CreditText", &C::CreditText, Need::Required)
        .ref("ImgBG", &C::ImgBG, Need::Optional)
        .color("Blue", &C::Blue, Need::Required)
        .color("DarkBlue", &C::DarkBlue, Need::Required);
    using G = TourUserGridCellVO;
    // This cell has no colours of its own; the lobby view holds them and paints ImgBG Blue on odd
    // rows and DarkBlue on even ones. ListUser holds several texts, hence refs(). It may be left
    // out because the lobby checks the list's size before writing each name.
    r.add<G>("TourUserGridCellVO")
        .ref("ImgBG", &G::ImgBG, Need::Required)
        .refs("ListUser", &G::ListUser, Need::Optional);
}

// SettingButton is the bar's one optional reference, in keeping with TourDiceBarView::Init, which
// logs its absence and carries on. The clock view is a class of its own with a TimerText of its
// own; it shares the drawing code with the bar but no field.
void registerBars(ui::ClassRegistry& r) {
    using B = TourDiceBarView;
    r.add<B>("TourDiceBarView")
        .ref("TxtTourType", &B::TxtTourType, Need::Required)
        .ref("SettingButton", &B::SettingButton, Need::Optional)
        .ref("UserListButton", &B::UserListButton, Need::Required)
        .ref("TimerText", &B::TimerText, Need::Required)
        .ref("TxtCoinValue", &B::TxtCoinValue, Need::Required)
        .ref("TxtGemValue", &B::TxtGemValue, Need::Required)
        .ref("GemObj", &B::GemObj, Need::Required);
    using K = TourDiceClockView;
    r.add<K>("TourDiceClockView").ref("TimerText", &K::TimerText, Need::Required);
}

// Lists the lobby's texts, objects, buttons, list and colours. The models, the contestants' vector
// and the cover's routine handle are left out because the mediator or the view sets them at run
// time. A reference added to the view needs a line here as well, or the registry doesn't know of
// it.
void registerLobby(ui::ClassRegistry& r) {
    using V = TourDiceInitializeView;
    r.add<V>("TourDiceInitializeView")
        .ref("TourTypeText", &V::TourTypeText, Need::Required)
        .ref("TourCostText", &V::TourCostText, Need::Required)
        .ref("TxtTotalCoin", &V::TxtTotalCoin, Need::Required)
        .ref("TxtTotalGem", &V::TxtTotalGem, Need::Required)
        .ref("TxtCoin_1", &V::TxtCoin_1, Need::Required)
        .ref("TxtCoin_2", &V::TxtCoin_2, Need::Required)
        .ref("TxtCoin_3", &V::TxtCoin_3, Need::Required)
        .ref("TxtGem_1", &V::TxtGem_1, Need::Required)
        .ref("TxtGem_2", &V::TxtGem_2, Need::Required)
        .ref("TxtGem_3", &V::TxtGem_3, Need::Required)
        .ref("TimerCountDown", &V::TimerCountDown, Need::Required)
        .ref("TimeDateStart", &V::TimeDateStart, Need::Required)
        .ref("ObjTotalGem", &V::ObjTotalGem, Need::Required)
        .ref("ObjGem_1", &V::ObjGem_1, Need::Required)
        .ref("ObjGem_2", &V::ObjGem_2, Need::Required)
        .ref("ObjGem_3", &V::ObjGem_3, Need::Required)
        .ref("UserListPanel", &V::UserListPanel, Need::Required)
        .ref("ArrowObj", &V::ArrowObj, Need::Required)
        .ref("CoverObject", &V::CoverObject, Need::Required)
        .ref("RegisterButton", &V::RegisterButton, Need::Required)
        .ref("BtnTourUsers", &V::BtnTourUsers, Need::Required)
        .ref("BtnRefresh", &V::BtnRefresh, Need::Required)
        .ref("mLoopListView", &V::mLoopListView, Need::Required)
        .color("Blue", &V::Blue, Need::Required)
        .color("DarkBlue", &V::DarkBlue, Need::Required);
}

// Registers the form in two parts: the single fields in a chain, then the dropdowns from a table.
// TimerText is the one optional field; the dropdowns are all required.
void registerSetting(ui::ClassRegistry& r) {
    using V = TourDiceSettingView;
    // The result of the chain is kept so that the loop below can add the dropdowns to this same
    // class entry.
    auto c = r.add<V>("TourDiceSettingView")
                 .ref("ClickButton", &V::ClickButton, Need::Required)
                 .ref("BGCloseButton", &V::BGCloseButton, Need::Required)
                 .ref("TourInitializeButton", &V::TourInitializeButton, Need::Required)
                 .ref("BtnCalendar", &V::BtnCalendar, Need::Required)
                 .ref("TxtCalendar", &V::TxtCalendar, Need::Required)
                 .ref("TimerText", &V::TimerText, Need::Optional)
                 .ref("ErrorText", &V::ErrorText, Need::Required)
                 .ref("Calendar", &V::Calendar, Need::Required);
    using D = engine::Ref<ui::Dropdown> V::*;
    const std::pair<const char*, D> lists[] = {
        {"RepeateDropdown", &V::RepeateDropdown},
        {"IPDropdown", &V::IPDropdown},
        {"HourDropdown", &V::HourDropdown},
        {"MinDropdown", &V::MinDropdown},
        {"TourTimeDropdown", &V::TourTimeDropdown},
        {"TourTypeDropdown", &V::TourTypeDropdown},
        {"PrizeDropdown", &V::PrizeDropdown},
        {"PrizeGemDropdown", &V::PrizeGemDropdown},
        {"Winner1Dropdown", &V::Winner1Dropdown},
        {"Winner2Dropdown", &V::Winner2Dropdown},
        {"Winner3Dropdown", &V::Winner3Dropdown},
        {"TourCreditDropdown", &V::TourCreditDropdown},
        {"CostToRegisterDropdown", &V::CostToRegisterDropdown},
    };
    // The names are string literals, so they stay valid after this local table is gone.
    for (const auto& [name, member] : lists) {
        c.ref(name, member, Need::Required);
    }
}

// Every field is required. The places are grouped one after another, each with its coin text, gem
// text, gem object and winner's name, whereas the lobby's fields are grouped by kind.
void registerWinners(ui::ClassRegistry& r) {
    using V = TourDiceShowWinnerView;
    r.add<V>("TourDiceShowWinnerView")
        .ref("ImgFreeTour", &V::ImgFreeTour, Need::Required)
        .ref("ImgEasyTour", &V::ImgEasyTour, Need::Required)
        .ref("ImgKillerTour", &V::ImgKillerTour, Need::Required)
        .ref("TxtTotalCoin", &V::TxtTotalCoin, Need::Required)
        .ref("TxtTotalGem", &V::TxtTotalGem, Need::Required)
        .ref("ObjTotalGem", &V::ObjTotalGem, Need::Required)
        .ref("TxtCoin_1", &V::TxtCoin_1, Need::Required)
        .ref("TxtGem_1", &V::TxtGem_1, Need::Required)
        .ref("ObjGem_1", &V::ObjGem_1, Need::Required)
        .ref("TxtWinnerName_1", &V::TxtWinnerName_1, Need::Required)
        .ref("TxtCoin_2", &V::TxtCoin_2, Need::Required)
        .ref("TxtGem_2", &V::TxtGem_2, Need::Required)
        .ref("ObjGem_2", &V::ObjGem_2, Need::Required)
        .ref("TxtWinnerName_2", &V::TxtWinnerName_2, Need::Required)
        .ref("TxtCoin_3", &V::TxtCoin_3, Need::Required)
        .ref("TxtGem_3", &V::TxtGem_3, Need::Required)
        .ref("ObjGem_3", &V::ObjGem_3, Need::Required)
        .ref("TxtWinnerName_3", &V::TxtWinnerName_3, Need::Required)
        .ref("TimeDateStart", &V::TimeDateStart, Need::Required)
        .ref("BtnTourUsers", &V::BtnTourUsers, Need::Required);
}

}  // namespace

// Can be called more than once: the bar's class stands for the whole set, and finding it ends the
// call. This relies on the bar being registered nowhere but through here. Were it registered alone
// beforehand, the other ten classes would be skipped.
void RegisterTourClasses(ui::ClassRegistry& registry) {
    if (registry.find("TourDiceBarView") != nullptr) {
        return;
    }
    registerControls(registry);
    registerRegistration(registry);
    registerContestants(registry);
    registerBars(registry);
    registerLobby(registry);
    registerSetting(registry);
    registerWinners(registry);
}

// The classes are registered during this call, but the bindings are made when the callback runs.
// The callback captures nothing and takes all it needs from the context, so it doesn't depend on
// setup still being there.
void InstallTourScreens(common::ClientSetup& setup) {
    RegisterTourClasses(setup.classes());
    setup.bind(DicePoint::Screens, "games/dice/tournament", [](common::ModuleContext& context) {
        auto& m = context.mediationBinder();
        // Each pair joins a view to the mediator written for it, as TourDiceBarMediator derives
        // from MediatorFor<TourDiceBarView>. The mediator hands the view its models and listens to
        // its buttons, so a new screen needs a line here besides its class registration.
        m.bind<TourDiceViewControllerView, TourDiceViewControllerMediator>();
        m.bind<TourDiceControllerView, TourDiceControllerMediator>();
        m.bind<TourDiceUserRegisterView, TourDiceUserRegisterMediator>();
        m.bind<TourDiceUserListView, TourDiceUserListMediator>();
        m.bind<TourDiceBarView, TourDiceBarMediator>();
        m.bind<TourDiceClockView, TourDiceClockMediator>();
        m.bind<TourDiceInitializeView, TourDiceInitializeMediator>();
        m.bind<TourDiceSettingView, TourDiceSettingMediator>();
        m.bind<TourDiceShowWinnerView, TourDiceShowWinnerMediator>();
    });
}

}  // namespace quorva::games::dice
