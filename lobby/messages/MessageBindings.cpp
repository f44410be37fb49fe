#include "lobby/messages/MessageBindings.h"

#include "lobby/messages/ErrorMessageItem.h"
#include "lobby/messages/MessageMediator.h"
#include "lobby/messages/MobileQuickMessageMediator.h"
#include "platform/ioc/MediationBinder.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::lobby {

using ui::Need;

void RegisterMessageClasses(ui::ClassRegistry& r) {
    if (r.find("MessageView") != nullptr) {
        return;
    }
    using EI = ErrorMessageItem;
    r.add<EI>("ErrorMessageItem")
        .ref("cGroup", &EI::cGroup, Need::Required, ui::Fallback::self())
        .ref("imgBackground", &EI::imgBackground, Need::Required)
        .ref("txtMessage", &EI::txtMessage, Need::Required);

    using MV = MessageView;
    r.add<MV>("MessageView")
        .ref("CloseButton", &MV::CloseButton, Need::Required)
        .ref("CloseBackgroundButton", &MV::CloseBackgroundButton, Need::Required)
        .ref("TitleText", &MV::TitleText, Need::Required)
        .ref("MessageText", &MV::MessageText, Need::Required)
        .ref("ValueText", &MV::ValueText, Need::Required)
        .ref("ObjCoin", &MV::ObjCoin, Need::Required)
        .ref("BtnAction", &MV::BtnAction, Need::Required)
        .ref("go", &MV::go, Need::Required);

    using QV = MobileQuickMessageView;
    r.add<QV>("MobileQuickMessageView")
        .ref("TopItem", &QV::TopItem, Need::Required)
        .ref("CenterItem", &QV::CenterItem, Need::Required);
}

void BindMessageMediators(ioc::MediationBinder& m) {
    m.bind<MessageView, MessageMediator>();
    m.bind<MobileQuickMessageView, MobileQuickMessageMediator>();
}

}  // namespace quorva::lobby
