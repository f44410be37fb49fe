/*
 * Draws another player's profile and raises events for its buttons. Init fills it in one pass from
 * the fields the mediator has set: texts, gift, badge, location, then the buttons that depend on
 * roles. Images load in routines that it starts, so they may arrive after Init has returned. The
 * view changes nothing about the player itself; it reports clicks through its dispatcher.
 */
#include "lobby/profile/OtherProfileView.h"

#include "common/format/MoneyHelper.h"
#include "common/images/LoadRemoteImage.h"
#include "common/validation/UserHelper.h"
#include "platform/ui/OptionalRefs.h"
#include "platform/ui/RichText.h"

namespace quorva::lobby {
void OtherProfileView::playClick() {
    if (soundModel) {
        soundModel->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
    }
}

// Null buttons are skipped, so optional references can be passed directly. The handler keeps
// `event` as a view and not a copy, so its text must outlive the button; the callers pass
// constants.
void OtherProfileView::wire(ui::Button* button, std::string_view event) {
    if (button == nullptr) {
        return;
    }
    button->setNavigation(ui::NavigationMode::None);
    button->onClick.add([this, event] {
        playClick();
        viewDispatcher().dispatch(event);
    });
}

void OtherProfileView::Init() {
    ui::show(CoverObj.get(), true);
    const auto me = mainUserModel ? mainUserModel->UserItem() : nullptr;
    // With no main user, the viewer counts as a plain user when the kick buttons are decided
    // below.
    myRole = me ? profile_rules::CheckRole(*me) : Role::user;
    wire(BtnBG.get(), CLICK_CLOSE_EVENT);
    wire(BtnClose.get(), CLICK_CLOSE_EVENT);
    wire(BtnReport.get(), CLICK_REPORT_EVENT);
    wire(BtnCheckCoin.get(), CLICK_CHECK_COIN_EVENT);
    // Prefix for the gift and the badge; the avatar's address is used as it stands.
    const std::string base = ImageConfig ? ImageConfig->BaseUrl.value_or("") : std::string();
    const std::string avatar =
        userItem.AvatarItem ? userItem.AvatarItem->AvatarUrl.value_or("") : std::string();
    if (!avatar.empty() && AvatarImage.get() != nullptr) {
        avatarLoad_ =
            startRoutine(common::LoadRemoteImage::RealLoadImageSprite(avatar, AvatarImage, true));
    }
    if (auto* t = TxtName.get()) {
        t->setText(ui::escapeRichText(userItem.UserName.value_or("")));
    }
    if (auto* t = TxtDesc.get()) {
        t->setText(ui::escapeRichText(userItem.UserMessage.value_or("")));
    }
    // A player without a bank item shows 0 coins.
    if (auto* t = TxtCoin.get()) {
        t->setText(common::MoneyHelper::ConvertMoneyWithComma(
            userItem.BankItem ? userItem.BankItem->Coin : 0));
    }
    // The empty mark and the gift slot are opposites: a PlayGiftItem shows the slot, its absence
    // the mark.
    ui::show(ObjEmptyGift.get(), !userItem.PlayGiftItem.has_value());
    if (auto* gift = GiftVO.get()) {
        gift->gameObject().setActive(userItem.PlayGiftItem.has_value());
        if (userItem.PlayGiftItem) {
            gift->SetData(base, *userItem.PlayGiftItem);
        }
    }
    wire(BtnGift.get(), CLICK_GIFT_EVENT);
    // Hidden first and shown again further down if the conditions hold, so the prefab's own state
    // doesn't matter.
    ui::show(BtnKickUser.get(), false);
    ui::show(BtnKickIP.get(), false);
    ui::show(BankObj.get(), false);
    const auto* badge = common::UserHelper::Achievement(userItem);
    // An absent address is mapped to the text "null", so one comparison rejects both an absent one
    // and one that literally says "null".
    if (badge != nullptr && badge->Url.value_or("null") != "null") {
        ui::show(BankObj.get(), true);
        if (BankImage.get() != nullptr) {
            badgeLoad_ = startRoutine(common::LoadRemoteImage::RealLoadImageSprite(
                base + badge->Url.value_or(""), BankImage, false));
        }
    }
    fillRoom();
    // The cover goes while the image routines may still be running; the remaining steps finish
    // within this same call.
    ui::show(CoverObj.get(), false);
    otherRole = profile_rules::CheckRole(userItem);
    wire(BtnGive.get(), CLICK_GIVE_EVENT);
    // Not done through wire(), because this event has to carry the room. It is looked up at the
    // click; if the player is in none, the press just plays the sound.
    if (auto* where = BtnWhere.get()) {
        where->setNavigation(ui::NavigationMode::None);
        where->onClick.add([this] {
            playClick();
            if (const auto* room = common::UserHelper::Room(userItem)) {
                viewDispatcher().dispatch(CLICK_WHERE_EVENT, *room);
            }
        });
    }
    // These three raise the same event, so the receiver can't tell which was pressed.
    for (auto* b : {BtnFriendDetail.get(), BtnBlock.get(), BtnChat.get()}) {
        wire(b, CLICK_FRIEND_EVENT);
    }
    if (auto* border = AvatarBorder.get()) {
        // A missing gender is passed on as an empty slug, as is a missing visible status below.
        border->ChangeGender(userItem.GenderTypeItem ? userItem.GenderTypeItem->Slug.value_or("")
                                                     : std::string());
    }
    if (auto* status = StatusVO.get()) {
        status->ChangeStatus(userItem.isLogin,
                             userItem.VisibleStatusTypeItem
                                 ? userItem.VisibleStatusTypeItem->Slug.value_or("")
                                 : std::string());
    }
    // The kick buttons get their handlers in this branch alone, so hidden ones stay unwired.
    if (profile_rules::KickShown(myRole, otherRole)) {
        ui::show(BtnKickUser.get(), true);
        ui::show(BtnKickIP.get(), true);
        wire(BtnKickUser.get(), CLICK_KICK_USER_EVENT);
        wire(BtnKickIP.get(), CLICK_KICK_IP_EVENT);
    }
}

void OtherProfileView::fillRoom() {
    auto* where = BtnWhere.get();
    // Disabled first, so the early return below leaves it off for a player with no location text.
    if (where != nullptr) {
        where->setInteractable(false);
    }
    // If the config model or its server item is missing, joining counts as not limited.
    const auto server = configModel ? configModel->serverConfigItem() : nullptr;
    const auto line = profile_rules::Where(
        userItem,
        [this](const std::string& id) {
            // Tells Where whether this client has a context for the id; an empty id or a missing
            // context model counts as no.
            return contextModel && !id.empty() && contextModel->Context(id) != nullptr;
        },
        server && server->IsJoinRoomLimited);
    if (!line.text) {
        return;
    }
    if (auto* t = TxtWhere.get()) {
        // Escaped like the name and the description, so markup in the location shows literally.
        t->setText(ui::escapeRichText(*line.text));
    }
    if (where != nullptr) {
        where->setInteractable(line.interactable);
    }
}

}  // namespace quorva::lobby
