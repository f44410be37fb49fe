/*
 * Tells the class registry which named fields each profile view has, and the mediation binder
 * which mediator serves which view. Registration goes through two helpers, one for the player's
 * own screens and one for the screens about others, behind a check that makes a second call
 * harmless. A view needs both halves: its fields registered and its mediator bound. The field
 * tables also serve the views' remapReferences, so a Ref member without a row here is unknown to
 * the registry.
 */
#include "lobby/profile/ProfileBindings.h"

#include "lobby/profile/ChangePasswordMediator.h"
#include "lobby/profile/ChangeUserNameMediator.h"
#include "lobby/profile/OtherProfileMediator.h"
#include "lobby/profile/ReportMediator.h"
#include "lobby/profile/UserInfoMediator.h"

namespace quorva::lobby {

using ui::Need;

namespace {

// Registers the three screens with which a player changes their own account. Each row ties a
// field's text name to the member that receives the reference, so renaming a member means checking
// the text as well.
void registerOwn(ui::ClassRegistry& r) {
    using V = UserInfoView;
    // This name carries a prefix that the other classes lack, and RegisterProfileClasses looks it
    // up to see whether the work is done. Change it in both places or the check stops matching.
    // BtnAvatarPrefab, BtnStatusPrefab and BtnGenderPrefab are not buttons to press but templates
    // that UserInfoView copies once per choice.
    r.add<V>("MobileView.UserInfoView")
        .ref("BtnClose", &V::BtnClose, Need::Required)
        .ref("BtnBG", &V::BtnBG, Need::Required)
        .ref("AvatarImage", &V::AvatarImage, Need::Required)
        .ref("AvatarBorder", &V::AvatarBorder, Need::Required)
        .ref("TxtName", &V::TxtName, Need::Required)
        .ref("BtnGift", &V::BtnGift, Need::Required)
        .ref("ObjEmptyGift", &V::ObjEmptyGift, Need::Required)
        .ref("GiftVO", &V::GiftVO, Need::Required)
        .ref("BtnLog", &V::BtnLog, Need::Required)
        .ref("BtnPassword", &V::BtnPassword, Need::Required)
        .ref("BankObj", &V::BankObj, Need::Required)
        .ref("BankImage", &V::BankImage, Need::Required)
        .ref("AvatarContent", &V::AvatarContent, Need::Required)
        .ref("BtnDefaultAvatar", &V::BtnDefaultAvatar, Need::Required)
        .ref("BtnAvatarPrefab", &V::BtnAvatarPrefab, Need::Required)
        .ref("ImgSelectedAvatar", &V::ImgSelectedAvatar, Need::Required)
        .ref("BtnUploadAvatar", &V::BtnUploadAvatar, Need::Required)
        .ref("StatusVO", &V::StatusVO, Need::Required)
        .ref("TxtCurrentStatus", &V::TxtCurrentStatus, Need::Required)
        .ref("BtnDropDownStatus", &V::BtnDropDownStatus, Need::Required)
        .ref("PanelStatus", &V::PanelStatus, Need::Required)
        .ref("BtnStatusPrefab", &V::BtnStatusPrefab, Need::Required)
        .ref("StatusArrow", &V::StatusArrow, Need::Required)
        .ref("TxtCurrentGender", &V::TxtCurrentGender, Need::Required)
        .ref("BtnDropDownGender", &V::BtnDropDownGender, Need::Required)
        .ref("PanelGender", &V::PanelGender, Need::Required)
        .ref("BtnGenderPrefab", &V::BtnGenderPrefab, Need::Required)
        .ref("GenderArrow", &V::GenderArrow, Need::Required)
        .ref("InputFieldDesc", &V::InputFieldDesc, Need::Required)
        .ref("ObjDescError", &V::ObjDescError, Need::Required)
        .ref("BtnSave", &V::BtnSave, Need::Required)
        .ref("BtnCancel", &V::BtnCancel, Need::Required)
        .ref("CoverObj", &V::CoverObj, Need::Required);

    using P = ChangePasswordView;
    // The two input fields and the error text must be present, while the three buttons may be
    // absent from a layout. Code that uses an optional button has to check it for null first.
    r.add<P>("ChangePasswordView")
        .ref("CurrentPasswordInputField", &P::CurrentPasswordInputField, Need::Required)
        .ref("NewPasswordInputField", &P::NewPasswordInputField, Need::Required)
        .ref("ErrorText", &P::ErrorText, Need::Required)
        .ref("SubmitButton", &P::SubmitButton, Need::Optional)
        .ref("BtnCancel", &P::BtnCancel, Need::Optional)
        .ref("BtnBG", &P::BtnBG, Need::Optional);

    using N = ChangeUserNameView;
    // As in the password form, the texts are required and the submit button is optional.
    r.add<N>("ChangeUserNameView")
        .ref("UserNameText", &N::UserNameText, Need::Required)
        .ref("ErrorText", &N::ErrorText, Need::Required)
        .ref("SubmitButton", &N::SubmitButton, Need::Optional);
}

// Registers the two screens that concern another player: the profile and the report form.
void registerOther(ui::ClassRegistry& r) {
    using V = OtherProfileView;
    // Has a row for each Ref member of OtherProfileView, all of them required. The models, the
    // shown user and the roles have no row, because they are plain members and not references into
    // the scene.
    r.add<V>("OtherProfileView")
        .ref("BtnBG", &V::BtnBG, Need::Required)
        .ref("BtnClose", &V::BtnClose, Need::Required)
        .ref("BtnReport", &V::BtnReport, Need::Required)
        .ref("AvatarImage", &V::AvatarImage, Need::Required)
        .ref("AvatarBorder", &V::AvatarBorder, Need::Required)
        .ref("TxtName", &V::TxtName, Need::Required)
        .ref("TxtDesc", &V::TxtDesc, Need::Required)
        .ref("BtnCheckCoin", &V::BtnCheckCoin, Need::Required)
        .ref("TxtCoin", &V::TxtCoin, Need::Required)
        .ref("BtnGift", &V::BtnGift, Need::Required)
        .ref("ObjEmptyGift", &V::ObjEmptyGift, Need::Required)
        .ref("GiftVO", &V::GiftVO, Need::Required)
        .ref("BankObj", &V::BankObj, Need::Required)
        .ref("BankImage", &V::BankImage, Need::Required)
        .ref("StatusVO", &V::StatusVO, Need::Required)
        .ref("BtnKickUser", &V::BtnKickUser, Need::Required)
        .ref("BtnKickIP", &V::BtnKickIP, Need::Required)
        .ref("BtnFriendDetail", &V::BtnFriendDetail, Need::Required)
        .ref("BtnBlock", &V::BtnBlock, Need::Required)
        .ref("BtnChat", &V::BtnChat, Need::Required)
        .ref("BtnGive", &V::BtnGive, Need::Required)
        .ref("BtnWhere", &V::BtnWhere, Need::Required)
        .ref("TxtWhere", &V::TxtWhere, Need::Required)
        .ref("CoverObj", &V::CoverObj, Need::Required);

    using R = ReportView;
    // toggleGroup is the one reference to the reasons; ReportView finds the toggles itself among
    // the group's children, so reasons can be added to the layout without a new row here.
    r.add<R>("ReportView")
        .ref("BtnBG", &R::BtnBG, Need::Required)
        .ref("BtnClose", &R::BtnClose, Need::Required)
        .ref("toggleGroup", &R::toggleGroup, Need::Required)
        .ref("BtnReport", &R::BtnReport, Need::Required);
}

}  // namespace

// Safe to call again on the same registry: the second call finds the first class and returns.
void RegisterProfileClasses(ui::ClassRegistry& registry) {
    // One class stands for the whole set. It is the first that registerOwn adds, so if it is known
    // under this name, the other four are taken as registered too and are skipped.
    if (registry.find("MobileView.UserInfoView") != nullptr) {
        return;
    }
    registerOwn(registry);
    registerOther(registry);
}

// Pairs each of the five views registered above with the mediator written for it. A mediator
// derives from MediatorFor of its view, so the two types in a row belong together.
void BindProfileMediators(ioc::MediationBinder& m) {
    m.bind<UserInfoView, UserInfoMediator>();
    m.bind<ChangePasswordView, ChangePasswordMediator>();
    m.bind<ChangeUserNameView, ChangeUserNameMediator>();
    m.bind<OtherProfileView, OtherProfileMediator>();
    m.bind<ReportView, ReportMediator>();
}

}  // namespace quorva::lobby
