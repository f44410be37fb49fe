/*
 * Connects the browser flow's views to templates and to their mediators. The first function
 * registers each view class under its template name along with the fields and methods a template
 * can fill or call; the second pairs each view type with the mediator that serves it. A new screen
 * needs an entry in both.
 */
#include "lobby/flow/web/WebFlowBindings.h"

#include "lobby/flow/web/ConnectStateMediator.h"
#include "lobby/flow/web/ConnectingStateMediator.h"
#include "lobby/flow/web/DisconnectedStateMediator.h"
#include "lobby/flow/web/LoginStateMediator.h"
#include "lobby/flow/web/MainMediator.h"
#include "platform/ioc/MediationBinder.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::lobby::web {

using ui::Need;

void RegisterWebFlowClasses(ui::ClassRegistry& r) {
    // MainView stands for the whole set: it is added first, so finding it means an earlier call
    // did the work and the classes are not added twice.
    if (r.find("MainView") != nullptr) {
        return;
    }
    r.add<MainView>("MainView");
    // The texts are the names templates use, so renaming a C++ class or member must leave them as
    // they are.
    r.add<ConnectStateView>("WebglView.ConnectStateView")
        .ref("ConnectButton", &ConnectStateView::ConnectButton, Need::Required);
    r.add<ConnectingStateView>("WebglView.ConnectingStateView")
        .method("OnClick", &ConnectingStateView::OnClick);
    r.add<DisconnectedStateView>("WebglView.DisconnectedStateView")
        .ref("ReconnectButton", &DisconnectedStateView::ReconnectButton, Need::Required);
    using LV = LoginStateView;
    // ErrorText is the one optional reference here; a login template without it shows no refusal
    // text.
    r.add<LV>("WebglView.LoginStateView")
        .ref("Username", &LV::Username, Need::Required)
        .ref("Password", &LV::Password, Need::Required)
        .ref("LoginButton", &LV::LoginButton, Need::Required)
        .ref("GuestButton", &LV::GuestButton, Need::Required)
        .ref("FaceBook", &LV::FaceBook, Need::Required)
        .ref("GoogleLogin", &LV::GoogleLogin, Need::Required)
        .ref("ErrorText", &LV::ErrorText, Need::Optional)
        .ref("cover", &LV::cover, Need::Required);
}

void BindWebFlowMediators(ioc::MediationBinder& m) {
    m.bind<MainView, MainMediator>();
    m.bind<ConnectStateView, ConnectStateMediator>();
    m.bind<ConnectingStateView, ConnectingStateMediator>();
    m.bind<DisconnectedStateView, DisconnectedStateMediator>();
    m.bind<LoginStateView, LoginStateMediator>();
}

}  // namespace quorva::lobby::web
