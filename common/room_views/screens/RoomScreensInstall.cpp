/*
 * Describes the room screens' view classes to the class registry and pairs views with their
 * mediators. InstallRoomScreens is the entry point: it registers the classes at once, then leaves
 * a callback on the Screens point that makes the pairs in the context it is given. The views'
 * remapReferences goes through the same kind of registry, so the descriptions here matter beyond
 * the binding. RoomBuyInView and GameViewCellView are registered but get no mediator in this
 * callback.
 */
#include "common/room_views/screens/RoomScreensInstall.h"

#include "common/context/ClientSetup.h"
#include "common/context/ModuleContext.h"
#include "common/room_views/screens/ChangeViewButtonMediator.h"
#include "common/room_views/screens/CountDownClockMediator.h"
#include "common/room_views/screens/GameFrameMediator.h"
#include "common/room_views/screens/GameViewCellView.h"
#include "common/room_views/screens/GameViewSwitcherMediator.h"
#include "common/room_views/screens/RoomBuyInView.h"
#include "common/room_views/screens/RoomErrorMediator.h"
#include "common/room_views/screens/RoomJoinMediator.h"
#include "common/room_views/screens/RoomMobileBuyInMediator.h"
#include "common/room_views/screens/RoomMobileLeaveMediator.h"
#include "common/room_views/screens/StandInTableMediator.h"
#include "common/rooms/RoomModuleContext.h"
#include "platform/ioc/MediationBinder.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::common {
namespace {

using ui::Need;

// The quoted names are data, separate from the C++ identifiers: renaming a member does not change
// its string, and changing a string changes the name under which the field is known. Spellings
// such as TxtTittle therefore have to be kept on both sides of any data that uses them.
void registerDialogs(ui::ClassRegistry& r) {
    using BV = RoomMobileBuyInView;
    // The two colours are held in the view itself, so they are added with value, while the links
    // to other objects use ref.
    r.add<BV>("RoomMobileBuyInView")
        .ref("BtnBG", &BV::BtnBG, Need::Required)
        .ref("BtnClose", &BV::BtnClose, Need::Required)
        .ref("ErrorText", &BV::ErrorText, Need::Required)
        .ref("BankText", &BV::BankText, Need::Required)
        .ref("SliderValueText", &BV::SliderValueText, Need::Required)
        .ref("BuyButton", &BV::BuyButton, Need::Required)
        .ref("Slider", &BV::Slider, Need::Required)
        .ref("BtnPlus", &BV::BtnPlus, Need::Required)
        .ref("BtnMinus", &BV::BtnMinus, Need::Required)
        .ref("CoverObj", &BV::CoverObj, Need::Required)
        .ref("ImgTimeCounter", &BV::ImgTimeCounter, Need::Required)
        .value("CountdownColor", &BV::CountdownColor, Need::Required)
        .value("CountdownEndColor", &BV::CountdownEndColor, Need::Required);
    using DV = RoomBuyInView;
    r.add<DV>("RoomBuyInView")
        .ref("ErrorText", &DV::ErrorText, Need::Required)
        .ref("BankText", &DV::BankText, Need::Required)
        .ref("closeButton", &DV::closeButton, Need::Required)
        .ref("buyButton", &DV::buyButton, Need::Required)
        .ref("slider", &DV::slider, Need::Required)
        .ref("cover", &DV::cover, Need::Required);
    using JV = RoomJoinView;
    // A layout may omit the title, in which case RoomJoinView::Init skips writing it. The input
    // field is required, because the typed key is read from it.
    r.add<JV>("RoomJoinView")
        .ref("TxtTittle", &JV::TxtTittle, Need::Optional)
        .ref("m_MaterialInputField", &JV::m_MaterialInputField, Need::Required)
        .ref("ErrorText", &JV::ErrorText, Need::Required)
        .ref("BtnJoin", &JV::BtnJoin, Need::Required)
        .ref("BtnCancel", &JV::BtnCancel, Need::Required)
        .ref("roomKeyText", &JV::roomKeyText, Need::Optional);
    using EV = RoomErrorView;
    r.add<EV>("RoomErrorView")
        .ref("ErrorText", &EV::ErrorText, Need::Required)
        .ref("BtnOk", &EV::BtnOk, Need::Required)
        .ref("BtnBG", &EV::BtnBG, Need::Required);
    using LV = RoomMobileLeaveView;
    // BtnX may be absent: the bar then still shows the name and lock, but has no button to raise
    // its close event.
    r.add<LV>("RoomMobileLeaveView")
        .ref("BtnX", &LV::BtnX, Need::Optional)
        .ref("NameText", &LV::NameText, Need::Required)
        .ref("LockObject", &LV::LockObject, Need::Required);
    using TV = StandInTableView;
    r.add<TV>("StandInTableView")
        .ref("RoomNameText", &TV::RoomNameText, Need::Required)
        .ref("BankText", &TV::BankText, Need::Required)
        .ref("CreditText", &TV::CreditText, Need::Required)
        .ref("BtnBuyIn", &TV::BtnBuyIn, Need::Required);
}

// Runs after registerDialogs and has no guard of its own; the check in RegisterRoomScreenClasses
// covers both functions.
void registerViewSwitching(ui::ClassRegistry& r) {
    // The field names of the next two classes differ in the case of their first letter,
    // changeViewButton here and ChangeViewButton below, and each matches its own member.
    r.add<GameFrameView>("GameFrameView")
        .ref("changeViewButton", &GameFrameView::changeViewButton, Need::Required);
    r.add<ChangeViewButtonView>("ChangeViewButtonView")
        .ref("ChangeViewButton", &ChangeViewButtonView::ChangeViewButton, Need::Required);
    using SV = GameViewSwitcherView;
    // The close button is required, while the background one may be left out of a layout.
    r.add<SV>("GameViewSwitcherView")
        .ref("myScroller", &SV::myScroller, Need::Required)
        .ref("GameViewCellViewPrefab", &SV::GameViewCellViewPrefab, Need::Required)
        .ref("closeButton", &SV::closeButton, Need::Required)
        .ref("closeBgButton", &SV::closeBgButton, Need::Optional);
    using CV = GameViewCellView;
    // Only the name is required, so a cell may come without a button or an image.
    r.add<CV>("GameViewCellView")
        .ref("changeButton", &CV::changeButton, Need::Optional)
        .ref("ViewName", &CV::ViewName, Need::Required)
        .ref("viewImage", &CV::viewImage, Need::Optional);
    r.add<CountDownClockView>("CountDownClockView")
        .ref("TimeText", &CountDownClockView::TimeText, Need::Required);
}

}  // namespace

void RegisterRoomScreenClasses(ui::ClassRegistry& registry) {
    // One name stands for the whole set, so a second call adds nothing twice. This works because
    // registerDialogs adds that class and both functions run together; registering it elsewhere
    // beforehand would skip all the others.
    if (registry.find("RoomMobileBuyInView") != nullptr) {
        return;
    }
    registerDialogs(registry);
    registerViewSwitching(registry);
}

void InstallRoomScreens(ClientSetup& setup) {
    RegisterRoomScreenClasses(setup.classes());
    // The callback captures nothing and works on the context passed in, so it keeps no reference
    // to setup.
    setup.bind(RoomPoint::Screens, "common/room_views/screens", [](ModuleContext& context) {
        auto& m = context.mediationBinder();
        // A new mediated screen needs a pair here as well as its class description above.
        m.bind<RoomMobileBuyInView, RoomMobileBuyInMediator>();
        m.bind<RoomJoinView, RoomJoinMediator>();
        m.bind<RoomErrorView, RoomErrorMediator>();
        m.bind<RoomMobileLeaveView, RoomMobileLeaveMediator>();
        m.bind<StandInTableView, StandInTableMediator>();
        m.bind<GameFrameView, GameFrameMediator>();
        m.bind<ChangeViewButtonView, ChangeViewButtonMediator>();
        m.bind<GameViewSwitcherView, GameViewSwitcherMediator>();
        m.bind<CountDownClockView, CountDownClockMediator>();
    });
}

}  // namespace quorva::common
