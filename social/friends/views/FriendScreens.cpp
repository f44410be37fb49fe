/*
 * Tells the class registry which friends views exist and which of their fields can be filled by
 * name, and tells the mediation binder which mediator serves which view. AddClasses runs five
 * helpers, one for each group of screens, and does its work once per registry; BindMediators is a
 * separate step with no such check. Each registration ties a string to a C++ member pointer, so
 * the compiler checks the member but not the string. A new view with a mediator therefore needs an
 * entry in both steps, while a plain row or cell needs only the first.
 */
#include "social/friends/views/FriendScreens.h"

#include <string>

#include "common/room_views/chat/ChatInstall.h"
#include "platform/ioc/MediationBinder.h"
#include "platform/ui/ClassRegistry.h"
#include "social/friends/views/FriendItemView.h"
#include "social/friends/views/FriendView.h"
#include "social/friends/views/LoadMoreView.h"
#include "social/friends/views/MobileChatMediator.h"
#include "social/friends/views/MobileForwardUserMediator.h"
#include "social/friends/views/MobileFriendButtonMediator.h"
#include "social/friends/views/MobileFriendConfirmMediator.h"
#include "social/friends/views/MobileFriendControlBarMediator.h"
#include "social/friends/views/MobileFriendDetailMediator.h"
#include "social/friends/views/MobileFriendIntroMediator.h"
#include "social/friends/views/MobileFriendListMediator.h"
#include "social/friends/views/MobileFriendMediator.h"
#include "social/friends/views/MobileFriendViewControllerMediator.h"
#include "social/friends/views/MobileSearchUserDetailMediator.h"
#include "social/friends/views/MobileSearchUserListMediator.h"
#include "social/friends/views/MobileSearchUserMediator.h"
#include "social/friends/views/SearchUserCellView.h"

namespace quorva::social {
namespace {

// Joins the two parts as they stand, with nothing between them, so any separator has to be part of
// PREFIX. AddClasses uses it for its lookup as well, which keeps registered and searched names
// built the same way.
std::string named(std::string_view name) {
    return std::string(FriendScreens::PREFIX) + std::string(name);
}

// Registers the window, its controller and intro, the load-more row and the desktop view.
// MobileFriendView has to stay registered under this name, because AddClasses looks for it to tell
// whether its work is done.
void addWindow(ui::ClassRegistry& r) {
    using ui::Need;
    using W = MobileFriendView;
    // The two close buttons are optional, so code that uses them has to allow for a missing one;
    // the zoom button and the right panel are declared required.
    r.add<W>(named("MobileFriendView"))
        .ref("CloseButton", &W::CloseButton, Need::Optional)
        .ref("CloseBackgroundButton", &W::CloseBackgroundButton, Need::Optional)
        .ref("BtnZoomChat", &W::BtnZoomChat, Need::Required)
        .ref("RightPanel", &W::RightPanel, Need::Required);
    // This view and the intro view below are registered by name alone, without any field to fill.
    r.add<MobileFriendViewController>(named("MobileFriendViewController"));
    r.add<MobileFriendIntroView>(named("MobileFriendIntroView"));
    using L = LoadMoreView;
    // The root, its button and the text are required; the arrow and the waiting icon are optional,
    // so a template may do without either.
    r.add<L>(named("LoadMoreView"))
        .ref("mRootButton", &L::mRootButton, Need::Required)
        .ref("mRoot", &L::mRoot, Need::Required)
        .ref("mText", &L::mText, Need::Required)
        .ref("mArrow", &L::mArrow, Need::Optional)
        .ref("mWaitingIcon", &L::mWaitingIcon, Need::Optional);
    // The full name is written out instead of going through named(), so a change of PREFIX does
    // not reach it. BindMediators has no entry for this view.
    r.add<FriendView>("Assets.Quorva.FriendModule.Views.DesktopView.FriendView")
        .ref("button", &FriendView::button, Need::Optional);
}

// Registers the friend list and the row it shows, the two classes that have to agree on how
// entries are presented.
void addList(ui::ClassRegistry& r) {
    using ui::Need;
    using L = MobileFriendListView;
    // Every reference of the list is required, including a button and image pair for each of sort,
    // friend, block and pending. The last field is registered with value() because it is a plain
    // setting, not a reference to another object.
    r.add<L>(named("MobileFriendListView"))
        .ref("mLoopListView", &L::mLoopListView, Need::Required)
        .ref("DenyAll", &L::DenyAll, Need::Required)
        .ref("BtnSort", &L::BtnSort, Need::Required)
        .ref("ImgSort", &L::ImgSort, Need::Required)
        .ref("TxtTop", &L::TxtTop, Need::Required)
        .ref("BtnFriend", &L::BtnFriend, Need::Required)
        .ref("ImgFriend", &L::ImgFriend, Need::Required)
        .ref("BtnBlock", &L::BtnBlock, Need::Required)
        .ref("ImgBlock", &L::ImgBlock, Need::Required)
        .ref("BtnPending", &L::BtnPending, Need::Required)
        .ref("ImgPending", &L::ImgPending, Need::Required)
        .value("textBottomDefaultColor", &L::textBottomDefaultColor);
    using I = FriendItemView;
    // One class serves both row templates, so only what both layouts use is required: the
    // background, the message and the time. Avatar, status and badges belong to the friend layout
    // and TxtBlockName to the block layout, hence optional. FriendItemView checks each widget it
    // paints for null, and a field made optional here needs the same check there.
    r.add<I>(named("FriendItemView"))
        .ref("BG", &I::BG, Need::Required)
        .ref("clickButton", &I::clickButton, Need::Optional)
        .ref("ImgAvatar", &I::ImgAvatar, Need::Optional)
        .ref("BorderAvatar", &I::BorderAvatar, Need::Optional)
        .ref("UserNameText", &I::UserNameText, Need::Optional)
        .ref("DescText", &I::DescText, Need::Optional)
        .ref("MessageText", &I::MessageText, Need::Required)
        .ref("TimeText", &I::TimeText, Need::Required)
        .ref("MessageCountText", &I::MessageCountText, Need::Optional)
        .ref("ImgCountText", &I::ImgCountText, Need::Optional)
        .ref("StatusVO", &I::StatusVO, Need::Optional)
        .ref("BankAchiev", &I::BankAchiev, Need::Optional)
        .ref("ObjGiftHolder", &I::ObjGiftHolder, Need::Optional)
        .ref("ImgGift", &I::ImgGift, Need::Optional)
        .ref("GiftVO", &I::GiftVO, Need::Optional)
        .ref("TxtBlockName", &I::TxtBlockName, Need::Optional);
}

// Registers the small pieces: the friend button, the confirm dialog and the forward-user row.
void addSmall(ui::ClassRegistry& r) {
    using ui::Need;
    using B = MobileFriendButtonView;
    r.add<B>(named("MobileFriendButtonView"))
        .ref("ClickButton", &B::ClickButton, Need::Required)
        .ref("ImgButton", &B::ImgButton, Need::Required);
    using C = MobileFriendConfirmView;
    // Only the OK button, the title and the info text are required, so a dialog may come without a
    // close or a cancel button. The registered name is the string, so respelling TxtTittle in the
    // member alone would not change it.
    r.add<C>(named("MobileFriendConfirmView"))
        .ref("BtnClose", &C::BtnClose, Need::Optional)
        .ref("BtnCancel", &C::BtnCancel, Need::Optional)
        .ref("BtnOk", &C::BtnOk, Need::Required)
        .ref("TxtTittle", &C::TxtTittle, Need::Required)
        .ref("TxtInfo", &C::TxtInfo, Need::Required);
    using F = MobileForwardUserView;
    // Avatar picture and user name are the required minimum; border, description, status, badge
    // and gift parts may be absent from a template.
    r.add<F>(named("MobileForwardUserView"))
        .ref("ImgAvatar", &F::ImgAvatar, Need::Required)
        .ref("BorderAvatar", &F::BorderAvatar, Need::Optional)
        .ref("UserNameText", &F::UserNameText, Need::Required)
        .ref("DescText", &F::DescText, Need::Optional)
        .ref("StatusVO", &F::StatusVO, Need::Optional)
        .ref("BankAchiev", &F::BankAchiev, Need::Optional)
        .ref("ObjGiftHolder", &F::ObjGiftHolder, Need::Optional)
        .ref("GiftVO", &F::GiftVO, Need::Optional)
        .ref("ImgGift", &F::ImgGift, Need::Optional);
}

// Registers the chat screen with its shared cells, the control bar and the detail card. The shared
// classes are added through this helper, so the check in AddClasses also keeps them from being
// added again by a second call.
void addChat(ui::ClassRegistry& r) {
    using ui::Need;
    // The shared chat cells and sticker rows.
    common::RegisterChatClasses(r);
    using C = MobileChatView;
    // A chat needs just its message list, input field and send button; emoticons, text styles,
    // colours, options and zoom are optional extras. ListBtnColor uses refs() because it holds
    // several buttons under one name, and mItemCountPerRow uses value() because it is a number
    // setting.
    r.add<C>(named("MobileChatView"))
        .ref("mLoopListView", &C::mLoopListView, Need::Required)
        .ref("mSubmitInputField", &C::mSubmitInputField, Need::Required)
        .ref("BtnSend", &C::BtnSend, Need::Required)
        .ref("BtnClear", &C::BtnClear, Need::Optional)
        .ref("BtnEmoticon", &C::BtnEmoticon, Need::Optional)
        .ref("IconPanel", &C::IconPanel, Need::Optional)
        .ref("mLoopEmoticons", &C::mLoopEmoticons, Need::Optional)
        .ref("BtnBold", &C::BtnBold, Need::Optional)
        .ref("BtnItalic", &C::BtnItalic, Need::Optional)
        .ref("BtnColor", &C::BtnColor, Need::Optional)
        .ref("ColorPanel", &C::ColorPanel, Need::Optional)
        .refs("ListBtnColor", &C::ListBtnColor, Need::Optional)
        .ref("BtnOption", &C::BtnOption, Need::Optional)
        .ref("OptionPanel", &C::OptionPanel, Need::Optional)
        .ref("BtnZoom", &C::BtnZoom, Need::Optional)
        .ref("ZoomArrow", &C::ZoomArrow, Need::Optional)
        .ref("SpamerPanel", &C::SpamerPanel, Need::Optional)
        .ref("Cover", &C::Cover, Need::Optional)
        .ref("OutputText", &C::OutputText, Need::Optional)
        .value("mItemCountPerRow", &C::mItemCountPerRow);
    using B = MobileFriendControlBarView;
    // The user name and the six buttons are required; the pictures, status and description around
    // them are optional.
    r.add<B>(named("MobileFriendControlBarView"))
        .ref("TxtUserName", &B::TxtUserName, Need::Required)
        .ref("TxtDesc", &B::TxtDesc, Need::Optional)
        .ref("ImgAvatar", &B::ImgAvatar, Need::Optional)
        .ref("ImgAchievement", &B::ImgAchievement, Need::Optional)
        .ref("GiftAvatarHolder", &B::GiftAvatarHolder, Need::Optional)
        .ref("BorderVO", &B::BorderVO, Need::Optional)
        .ref("StatusVO", &B::StatusVO, Need::Optional)
        .ref("GiftVO", &B::GiftVO, Need::Optional)
        .ref("BtnDetail", &B::BtnDetail, Need::Required)
        .ref("BtnWhere", &B::BtnWhere, Need::Required)
        .ref("BtnGive", &B::BtnGive, Need::Required)
        .ref("BtnGift", &B::BtnGift, Need::Required)
        .ref("BtnUnFriend", &B::BtnUnFriend, Need::Required)
        .ref("BtnBlock", &B::BtnBlock, Need::Required);
    using D = MobileFriendDetailView;
    // The registration is kept in a variable because the buttons are added to it in a loop after
    // the chained calls.
    auto d = r.add<D>(named("MobileFriendDetailView"));
    // Both the normal and the block panel are required, each with its own name text, because this
    // card can show either one. The searched-user card below makes the block panel and its name
    // optional.
    d.ref("Cover", &D::Cover, Need::Optional)
        .ref("PanelNormalView", &D::PanelNormalView, Need::Required)
        .ref("PanelBlockView", &D::PanelBlockView, Need::Required)
        .ref("TxtHeadUserName", &D::TxtHeadUserName, Need::Optional)
        .ref("TxtHeadStatus", &D::TxtHeadStatus, Need::Optional)
        .ref("TxtName", &D::TxtName, Need::Required)
        .ref("TxtBlockName", &D::TxtBlockName, Need::Required)
        .ref("TxtCoin", &D::TxtCoin, Need::Required)
        .ref("TxtWhere", &D::TxtWhere, Need::Required)
        .ref("TxtDesc", &D::TxtDesc, Need::Optional)
        .ref("TxtDetailMsg", &D::TxtDetailMsg, Need::Required)
        .ref("AvatarImage", &D::AvatarImage, Need::Optional)
        .ref("BankImage", &D::BankImage, Need::Optional)
        .ref("BankObj", &D::BankObj, Need::Optional)
        .ref("ObjEmptyGift", &D::ObjEmptyGift, Need::Optional)
        .ref("ObjGiftHolder", &D::ObjGiftHolder, Need::Optional)
        .ref("StatusVO", &D::StatusVO, Need::Optional)
        .ref("GiftVO", &D::GiftVO, Need::Optional)
        .ref("AvatarBorder", &D::AvatarBorder, Need::Optional);
    // All fourteen members share one type, Ref<ui::Button>, so a single loop can register them; a
    // field of another type would not compile in this list. The accept, deny, cancel, unfriend,
    // block and unblock buttons correspond to the six Button bits in FriendCardRules.h, so a new
    // bit there calls for a button here.
    for (const auto& [name, member] :
         std::initializer_list<std::pair<const char*, engine::Ref<ui::Button> D::*>>{
             {"BtnReport", &D::BtnReport},
             {"BtnCheckCoin", &D::BtnCheckCoin},
             {"BtnGift", &D::BtnGift},
             {"BtnWhere", &D::BtnWhere},
             {"BtnGive", &D::BtnGive},
             {"BtnAccept", &D::BtnAccept},
             {"BtnUnFriend", &D::BtnUnFriend},
             {"BtnCancel", &D::BtnCancel},
             {"BtnDeny", &D::BtnDeny},
             {"BtnBlock", &D::BtnBlock},
             {"BtnUnBlock", &D::BtnUnBlock},
             {"BtnPrivateChat", &D::BtnPrivateChat},
             {"BtnKickUser", &D::BtnKickUser},
             {"BtnKickIP", &D::BtnKickIP}}) {
        // Every button in the list is required, so an optional one has to be registered outside
        // the loop.
        d.ref(name, member, Need::Required);
    }
}

// Registers the search screen, its result list, the result cell and the card of a searched user.
void addSearch(ui::ClassRegistry& r) {
    using ui::Need;
    using S = MobileSearchUserView;
    // The normal and online search buttons, the field and the cover are required; the separate
    // search and clear buttons may be missing.
    r.add<S>(named("MobileSearchUserView"))
        .ref("BtnSearchNormal", &S::BtnSearchNormal, Need::Required)
        .ref("BtnSearchOnline", &S::BtnSearchOnline, Need::Required)
        .ref("SearchButton", &S::SearchButton, Need::Optional)
        .ref("ClearButton", &S::ClearButton, Need::Optional)
        .ref("SearchField", &S::SearchField, Need::Required)
        .ref("Cover", &S::Cover, Need::Required);
    using L = MobileSearchUserListView;
    r.add<L>(named("MobileSearchUserListView"))
        .ref("mLoopListView", &L::mLoopListView, Need::Required);
    using C = SearchUserCellView;
    // Similar to FriendItemView but with different demands: here the user name is required and the
    // time optional, and there is no TxtBlockName, as a cell has no separate block name field.
    r.add<C>(named("SearchUserCellView"))
        .ref("BG", &C::BG, Need::Required)
        .ref("clickButton", &C::clickButton, Need::Optional)
        .ref("ImgAvatar", &C::ImgAvatar, Need::Optional)
        .ref("BorderAvatar", &C::BorderAvatar, Need::Optional)
        .ref("UserNameText", &C::UserNameText, Need::Required)
        .ref("DescText", &C::DescText, Need::Optional)
        .ref("MessageText", &C::MessageText, Need::Required)
        .ref("TimeText", &C::TimeText, Need::Optional)
        .ref("MessageCountText", &C::MessageCountText, Need::Optional)
        .ref("ImgCountText", &C::ImgCountText, Need::Optional)
        .ref("StatusVO", &C::StatusVO, Need::Optional)
        .ref("BankAchiev", &C::BankAchiev, Need::Optional)
        .ref("ObjGiftHolder", &C::ObjGiftHolder, Need::Optional)
        .ref("ImgGift", &C::ImgGift, Need::Optional)
        .ref("GiftVO", &C::GiftVO, Need::Optional);
    using D = MobileSearchUserDetailView;
    auto d = r.add<D>(named("MobileSearchUserDetailView"));
    // Differs from the friend detail card in what must exist: Cover is required here and optional
    // there, while the block panel and its name are optional here and required there. Copying a
    // line from one card to the other can therefore change the demand.
    d.ref("Cover", &D::Cover, Need::Required)
        .ref("PanelNormalView", &D::PanelNormalView, Need::Required)
        .ref("PanelBlockView", &D::PanelBlockView, Need::Optional)
        .ref("TxtName", &D::TxtName, Need::Required)
        .ref("TxtBlockName", &D::TxtBlockName, Need::Optional)
        .ref("TxtCoin", &D::TxtCoin, Need::Required)
        .ref("TxtWhere", &D::TxtWhere, Need::Required)
        .ref("TxtDesc", &D::TxtDesc, Need::Optional)
        .ref("TxtDetailMsg", &D::TxtDetailMsg, Need::Required)
        .ref("AvatarImage", &D::AvatarImage, Need::Optional)
        .ref("BankImage", &D::BankImage, Need::Optional)
        .ref("ImgGift", &D::ImgGift, Need::Optional)
        .ref("BankObj", &D::BankObj, Need::Optional)
        .ref("ObjGiftHolder", &D::ObjGiftHolder, Need::Optional)
        .ref("ObjEmptyGift", &D::ObjEmptyGift, Need::Optional)
        .ref("StatusVO", &D::StatusVO, Need::Optional)
        .ref("GiftVO", &D::GiftVO, Need::Optional)
        .ref("AvatarBorder", &D::AvatarBorder, Need::Optional);
    // The friend card's fourteen buttons plus BtnFriendRequest and BtnMyProfile, sixteen in all.
    // The two extra ones go with kRequest and kProfile, the bits that SearchRelationOf can return
    // and RelationOf does not.
    for (const auto& [name, member] :
         std::initializer_list<std::pair<const char*, engine::Ref<ui::Button> D::*>>{
             {"BtnReport", &D::BtnReport},
             {"BtnCheckCoin", &D::BtnCheckCoin},
             {"BtnGift", &D::BtnGift},
             {"BtnWhere", &D::BtnWhere},
             {"BtnGive", &D::BtnGive},
             {"BtnFriendRequest", &D::BtnFriendRequest},
             {"BtnAccept", &D::BtnAccept},
             {"BtnUnFriend", &D::BtnUnFriend},
             {"BtnCancel", &D::BtnCancel},
             {"BtnDeny", &D::BtnDeny},
             {"BtnBlock", &D::BtnBlock},
             {"BtnUnBlock", &D::BtnUnBlock},
             {"BtnPrivateChat", &D::BtnPrivateChat},
             {"BtnMyProfile", &D::BtnMyProfile},
             {"BtnKickUser", &D::BtnKickUser},
             {"BtnKickIP", &D::BtnKickIP}}) {
        d.ref(name, member, Need::Required);
    }
}

}  // namespace

// Adds the classes on the first call and returns at once on later ones.
void FriendScreens::AddClasses(ui::ClassRegistry& r) {
    // One class stands for the whole set: addWindow registers it, so finding it means an earlier
    // call has been here. Renaming it in one place only would defeat the check and register
    // everything again.
    if (r.find(named("MobileFriendView")) != nullptr) {
        return;
    }
    addWindow(r);
    addList(r);
    addSmall(r);
    addChat(r);
    addSearch(r);
}

// Binds thirteen views to their mediators. LoadMoreView, FriendItemView, SearchUserCellView and
// the desktop FriendView are registered as classes but get no mediator here; a friend row, for
// example, hands its clicks to FriendClickHandler instead. Unlike AddClasses, this has no check
// for an earlier call, so the caller decides how often it runs.
void FriendScreens::BindMediators(ioc::MediationBinder& m) {
    m.bind<MobileFriendView, MobileFriendMediator>();
    m.bind<MobileFriendViewController, MobileFriendViewControllerMediator>();
    m.bind<MobileFriendListView, MobileFriendListMediator>();
    m.bind<MobileFriendButtonView, MobileFriendButtonMediator>();
    m.bind<MobileFriendConfirmView, MobileFriendConfirmMediator>();
    m.bind<MobileForwardUserView, MobileForwardUserMediator>();
    m.bind<MobileFriendIntroView, MobileFriendIntroMediator>();
    m.bind<MobileChatView, MobileChatMediator>();
    m.bind<MobileFriendControlBarView, MobileFriendControlBarMediator>();
    m.bind<MobileFriendDetailView, MobileFriendDetailMediator>();
    // The search screens have their own mediators, separate from those of the friend list and the
    // friend detail card, although the two detail cards register many of the same fields.
    m.bind<MobileSearchUserView, MobileSearchUserMediator>();
    m.bind<MobileSearchUserListView, MobileSearchUserListMediator>();
    m.bind<MobileSearchUserDetailView, MobileSearchUserDetailMediator>();
}

}  // namespace quorva::social
