/*
 * Fills the user card from otherUserItem and decides which actions the viewer gets. The mediator
 * sets the user and the models, then calls Init once; Init works out the viewer's role, draws the
 * user and leaves the rest of the buttons to InitOtherInfo. Pictures load in routines whose
 * handles the view keeps, and presses leave as events on the view's dispatcher. A later update
 * goes through RoomUserUpdate, which reloads the achievement picture only.
 */
#include "common/room_views/users/RoomUserInfoView.h"

#include "common/images/LoadRemoteImage.h"
#include "common/images/UrlHelper.h"
#include "common/validation/UserHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RichText.h"

namespace quorva::common {
namespace {

void setShown(engine::GameObject* object, bool on) {
    if (object != nullptr) {
        object->setActive(on);
    }
}

void setShown(ui::Button* button, bool on) {
    if (button != nullptr) {
        button->gameObject().setActive(on);
    }
}

}  // namespace

// The administrator test comes first, so a user who passes both tests counts as amin.
RoomUserInfoView::Role RoomUserInfoView::CheckRole(const protocol::UserItem& user) {
    if (UserHelper::isAdmin(user)) {
        return Role::amin;
    }
    return UserHelper::isOperator(user) ? Role::ops : Role::user;
}

// An amin viewer sees the buttons on all roles, other administrators included; an ops viewer on
// Role::user but not on another ops; a user viewer on nobody.
bool RoomUserInfoView::ShowsKick(Role viewer, Role shown) {
    return viewer == Role::amin || (viewer == Role::ops && shown == Role::user);
}

// Gives an empty string when the model, its image settings or the address in them is missing, so
// callers can always append to it.
std::string RoomUserInfoView::baseUrl() const {
    const auto images = configModel.get() ? configModel->ImageConfig() : nullptr;
    return images ? images->BaseUrl.value_or("") : std::string();
}

// A null key makes a button that only plays the click sound. The handler keeps the pointer, not a
// copy, so the key must outlive the button, as the static event keys do.
void RoomUserInfoView::wire(ui::Button* button, const ioc::Key<>* key) {
    if (button == nullptr) {
        return;
    }
    button->setNavigation(ui::NavigationMode::None);
    // Replacing keeps one handler per button, however often it is wired.
    button->onClick.replace([this, key] {
        if (roomSoundModel.get()) {
            roomSoundModel->Play(std::string(SoundModel::SOUND_CLICK), false, 0);
        }
        if (key != nullptr) {
            viewDispatcher().dispatch(*key);
        }
    });
}

void RoomUserInfoView::Init() {
    // The cover hides the card while it is being filled. It goes at the end of Init without
    // waiting for the picture routines.
    setShown(CoverObj.get(), true);
    const auto me = mainUserModel.get() ? mainUserModel->UserItem() : nullptr;
    // Must be set before InitOtherInfo, which compares it with the shown user's role. An unknown
    // viewer counts as a plain user and gets no kick buttons.
    myRole = me ? CheckRole(*me) : Role::user;
    wire(BtnClose.get(), &CLICK_CLOSE_EVENT);
    wire(BtnBG.get(), &CLICK_CLOSE_EVENT);
    const protocol::UserItem& user = otherUserItem;
    const std::string avatar = user.AvatarItem ? user.AvatarItem->AvatarUrl.value_or("") : "";
    // Without an address no load starts, and the image keeps the sprite it has.
    if (auto* image = AvatarImage.get(); image != nullptr && !avatar.empty()) {
        avatarLoad_ = startRoutine(
            LoadRemoteImage::RealLoadImageSprite(avatar, engine::Ref<ui::Image>(image), true));
    }
    if (auto* name = TxtName.get()) {
        // Names and messages are users' own text, so they are escaped to show markup characters as
        // typed.
        name->setText(ui::escapeRichText(user.UserName.value_or("")));
    }
    if (auto* desc = TxtDesc.get()) {
        desc->setText(ui::escapeRichText(user.UserMessage.value_or("")));
    }
    if (auto* gift = ImgGift.get()) {
        gift->gameObject().setActive(user.PlayGiftItem.has_value());
        if (user.PlayGiftItem) {
            giftLoad_ = startRoutine(LoadRemoteImage::RealLoadImageSprite(
                UrlHelper::GetGiftUrl(baseUrl(), user.PlayGiftItem->GiftId.value_or("")),
                engine::Ref<ui::Image>(gift), false));
        }
    }
    wire(BtnGift.get(), &CLICK_GIFT_EVENT);
    // Hidden before InitOtherInfo, which may show them again; in the other order they would stay
    // hidden for everyone.
    setShown(BtnKickUser.get(), false);
    setShown(BtnKickIP.get(), false);
    InitOtherInfo();
    setShown(BankObj.get(), false);
    const auto* achievement =
        user.BankItem && user.BankItem->Achievement ? &*user.BankItem->Achievement : nullptr;
    // An achievement whose Url is the text "null" counts as none, and its block stays hidden.
    if (achievement != nullptr && achievement->Url.value_or("") != "null") {
        setShown(BankObj.get(), true);
        loadAchievement();
    }
    setShown(CoverObj.get(), false);
}

void RoomUserInfoView::InitOtherInfo() {
    const protocol::UserItem& user = otherUserItem;
    otherRole = CheckRole(user);
    wire(BtnGive.get(), &CLICK_GIVE_EVENT);
    wire(BtnWhere.get(), nullptr);
    // Friend details, block and chat raise the same event, so the mediator can't tell which of the
    // three was pressed.
    wire(BtnFriendDetail.get(), &CLICK_FRIEND_EVENT);
    wire(BtnBlock.get(), &CLICK_FRIEND_EVENT);
    wire(BtnChat.get(), &CLICK_FRIEND_EVENT);
    if (auto* border = AvatarBorder.get(); border != nullptr && user.GenderTypeItem) {
        border->ChangeGender(user.GenderTypeItem->Slug.value_or(""));
    }
    if (auto* status = StatusVO.get()) {
        status->ChangeStatus(user.isLogin, user.VisibleStatusTypeItem
                                               ? user.VisibleStatusTypeItem->Slug.value_or("")
                                               : std::string());
    }
    if (ShowsKick(myRole, otherRole)) {
        setShown(BtnKickUser.get(), true);
        setShown(BtnKickIP.get(), true);
        wire(BtnKickUser.get(), &CLICK_KICK_USER_EVENT);
        wire(BtnKickIP.get(), &CLICK_KICK_IP_EVENT);
    }
}

void RoomUserInfoView::loadAchievement() {
    const protocol::UserItem& user = otherUserItem;
    auto* image = BankImage.get();
    if (image == nullptr || !user.BankItem || !user.BankItem->Achievement) {
        return;
    }
    // Stops the previous load first, so that a slow older picture can't land on top of the newer
    // one.
    badgeLoad_.stop();
    badgeLoad_ = startRoutine(LoadRemoteImage::RealLoadImageSprite(
        baseUrl() + user.BankItem->Achievement->Url.value_or(""), engine::Ref<ui::Image>(image),
        false));
}

void RoomUserInfoView::RoomUserUpdate() {
    loadAchievement();
}

}  // namespace quorva::common
