/*
 * Registers the state flow's views as template classes and pairs each with its mediator. The first
 * function maps template field names to view members, the second tells the mediation binder which
 * mediator serves which view. A new flow screen needs an entry in both: the first lets a template
 * name the view, the second gives it a mediator.
 */
#include "lobby/flow/FlowBindings.h"

#include "lobby/flow/ConnectFailStateMediator.h"
#include "lobby/flow/ConnectStateMediator.h"
#include "lobby/flow/ConnectingStateMediator.h"
#include "lobby/flow/DisconnectedStateMediator.h"
#include "lobby/flow/LoginErrorStateMediator.h"
#include "lobby/flow/LoginStateMediator.h"
#include "lobby/flow/MainViewControllerMediator.h"
#include "lobby/flow/RegisterStateMediator.h"
#include "platform/ioc/MediationBinder.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::lobby {

using ui::Need;

void RegisterFlowClasses(ui::ClassRegistry& r) {
    // The first class added below stands for the whole set, so a second call returns without
    // adding anything twice.
    if (r.find("MainViewControllerView") != nullptr) {
        return;
    }
    using MV = MainViewControllerView;
    r.add<MV>("MainViewControllerView").ref("TestButton", &MV::TestButton, Need::Optional);

    using CV = ConnectStateView;
    // The name strings are what templates refer to, and some carry the "MobileView." prefix while
    // others do not; changing one here means changing the templates that use it.
    r.add<CV>("MobileView.ConnectStateView")
        .ref("ConnectButton", &CV::ConnectButton, Need::Required)
        .ref("TermButton", &CV::TermButton, Need::Required)
        .ref("Note", &CV::Note, Need::Optional);

    using GV = ConnectingStateView;
    // The button is required in the template even though the mediator never calls init, which
    // would bind it.
    r.add<GV>("MobileView.ConnectingStateView")
        .ref("ConnectButton", &GV::ConnectButton, Need::Required);

    using FV = ConnectFailStateView;
    // Without a ReasonText the mediator puts a refused connection's reason under the main
    // sentence, so a template may leave that field out. The view also tests ContinueButton before
    // binding it.
    r.add<FV>("ConnectFailStateView")
        .ref("ErrorText", &FV::ErrorText, Need::Required)
        .ref("ContinueButton", &FV::ContinueButton, Need::Optional)
        .ref("ReasonText", &FV::ReasonText, Need::Optional);

    using DV = DisconnectedStateView;
    // Either button may be absent: the view tests each before use, and an automatic reconnect does
    // not need one.
    r.add<DV>("MobileView.DisconnectedStateView")
        .ref("ReconnectButton", &DV::ReconnectButton, Need::Optional)
        .ref("LogoutButton", &DV::LogoutButton, Need::Optional)
        .ref("MessageText", &DV::MessageText, Need::Required);

    using EV = LoginErrorStateView;
    r.add<EV>("LoginErrorStateView")
        .ref("ErrorText", &EV::ErrorText, Need::Required)
        .ref("ContinueButton", &EV::ContinueButton, Need::Optional);

    using RV = RegisterStateView;
    r.add<RV>("RegisterStateView")
        .ref("ErrorText", &RV::ErrorText, Need::Required)
        .ref("RegisterButton", &RV::RegisterButton, Need::Optional)
        .ref("Username", &RV::Username, Need::Required)
        .ref("Password", &RV::Password, Need::Required)
        .ref("ConfirmPassword", &RV::ConfirmPassword, Need::Required);

    using LV = LoginStateView;
    // Besides its fields, this view registers AttemptQuickLogin as a method, under a name that is
    // a string of its own and does not follow a rename in C++.
    r.add<LV>("MobileView.LoginStateView")
        .ref("Username", &LV::Username, Need::Required)
        .ref("Password", &LV::Password, Need::Required)
        .ref("LoginButton", &LV::LoginButton, Need::Required)
        .ref("FaceBook", &LV::FaceBook, Need::Required)
        .ref("GoogleLogin", &LV::GoogleLogin, Need::Required)
        .ref("AppleLogin", &LV::AppleLogin, Need::Required)
        .ref("GuestLoginButton", &LV::GuestLoginButton, Need::Optional)
        .ref("ForgetPasswordButton", &LV::ForgetPasswordButton, Need::Optional)
        .ref("ActivationCodeButton", &LV::ActivationCodeButton, Need::Optional)
        .ref("RegisterButton", &LV::RegisterButton, Need::Optional)
        .ref("ErrorText", &LV::ErrorText, Need::Required)
        .ref("cover", &LV::cover, Need::Required)
        .method("AttemptQuickLogin", &LV::AttemptQuickLogin);
}

// Each pair needs a mediator written for exactly that view type, since it reaches the view through
// its typed view().
void BindFlowMediators(ioc::MediationBinder& m) {
    m.bind<MainViewControllerView, MainViewControllerMediator>();
    m.bind<ConnectStateView, ConnectStateMediator>();
    m.bind<ConnectingStateView, ConnectingStateMediator>();
    m.bind<ConnectFailStateView, ConnectFailStateMediator>();
    m.bind<DisconnectedStateView, DisconnectedStateMediator>();
    m.bind<LoginErrorStateView, LoginErrorStateMediator>();
    m.bind<RegisterStateView, RegisterStateMediator>();
    m.bind<LoginStateView, LoginStateMediator>();
}

}  // namespace quorva::lobby
