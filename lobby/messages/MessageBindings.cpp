/*
 * Makes the message screens known to the platform: one function registers the view classes with
 * the names under which templates fill their fields, the other pairs each view with its mediator.
 * The chat's row and sticker classes are registered along the way, because the global chat builds
 * its lists from them. The registered strings are a contract with the templates, so renaming a
 * member in C++ must leave its string unchanged.
 */
#include "lobby/messages/MessageBindings.h"

#include "common/room_views/chat/ChatInstall.h"
#include "lobby/messages/ErrorMessageItem.h"
#include "lobby/messages/GlobalChatMediator.h"
#include "lobby/messages/MessageMediator.h"
#include "lobby/messages/MobileQuickMessageMediator.h"
#include "platform/ioc/MediationBinder.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::lobby {

using ui::Need;

void RegisterMessageClasses(ui::ClassRegistry& r) {
    // MessageView marks the whole set as registered, so a repeated call does nothing. It must
    // therefore stay among the classes added below; without it, a second call would register
    // everything again.
    if (r.find("MessageView") != nullptr) {
        return;
    }
    // Global chat's rows and sticker cells.
    common::RegisterChatClasses(r);
    using EI = ErrorMessageItem;
    // cGroup is the one reference here with a fallback: the item itself, when the template does
    // not name a group.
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
    // TopBand is a plain value and not a reference, so it carries no Need.
    r.add<QV>("MobileQuickMessageView")
        .ref("TopItem", &QV::TopItem, Need::Required)
        .ref("CenterItem", &QV::CenterItem, Need::Required)
        .value("TopBand", &QV::TopBand);

    using GV = GlobalChatView;
    // BtnTittle is the only optional reference; init skips a button that is null, and the panel
    // then just stays expanded. ListBtnColor uses refs because it is a list, and the order of its
    // entries is the swatch index passed to OnSwatch. The two heights and mItemCountPerRow must
    // have their template values before init, which sizes the panel and the sticker rows from
    // them.
    r.add<GV>("GlobalChatView")
        .ref("BtnBG", &GV::BtnBG, Need::Required)
        .ref("BtnClose", &GV::BtnClose, Need::Required)
        .ref("Panel", &GV::Panel, Need::Required)
        .ref("BtnTittle", &GV::BtnTittle, Need::Optional)
        .ref("Arrow", &GV::Arrow, Need::Required)
        .ref("BtnClear", &GV::BtnClear, Need::Required)
        .ref("BtnServerClear", &GV::BtnServerClear, Need::Required)
        .ref("mLoopListView", &GV::mLoopListView, Need::Required)
        .ref("SpamerPanel", &GV::SpamerPanel, Need::Required)
        .ref("BtnSend", &GV::BtnSend, Need::Required)
        .ref("mSubmitInputField", &GV::mSubmitInputField, Need::Required)
        .ref("BtnEmoticon", &GV::BtnEmoticon, Need::Required)
        .ref("IconPanel", &GV::IconPanel, Need::Required)
        .ref("mLoopEmoticons", &GV::mLoopEmoticons, Need::Required)
        .ref("BtnBold", &GV::BtnBold, Need::Required)
        .ref("BtnItalic", &GV::BtnItalic, Need::Required)
        .ref("BtnColor", &GV::BtnColor, Need::Required)
        .ref("ColorPanel", &GV::ColorPanel, Need::Required)
        .refs("ListBtnColor", &GV::ListBtnColor, Need::Required)
        .ref("BtnOption", &GV::BtnOption, Need::Required)
        .ref("OptionPanel", &GV::OptionPanel, Need::Required)
        .value("ExpandedHeight", &GV::ExpandedHeight)
        .value("CollapsedHeight", &GV::CollapsedHeight)
        .value("mItemCountPerRow", &GV::mItemCountPerRow);
}

void BindMessageMediators(ioc::MediationBinder& m) {
    m.bind<MessageView, MessageMediator>();
    m.bind<MobileQuickMessageView, MobileQuickMessageMediator>();
    m.bind<GlobalChatView, GlobalChatMediator>();
}

}  // namespace quorva::lobby
