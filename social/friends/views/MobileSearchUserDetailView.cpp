/*
 * Draws the searched-user card and turns its buttons into events on the view's dispatcher. Init
 * wires the buttons whose action does not depend on the user; these read currentUserItem at click
 * time, so one wiring serves every later user. ViewUpdate first resets the buttons, stores the
 * user and then lets fillRoom, fillStaff and fillRelation switch on what applies. The room and
 * kick buttons get their actions during that refresh instead. Missing models lead to plain
 * defaults, such as an empty base URL or the ordinary user role.
 */
#include "social/friends/views/MobileSearchUserDetailView.h"

#include "platform/log/Log.h"
#include "platform/ui/OptionalRefs.h"
#include "platform/ui/RichText.h"
#include "social/friends/views/FriendUserParts.h"
#include "social/friends/views/UserCardFace.h"

namespace quorva::social {
std::string MobileSearchUserDetailView::shownKey() const {
    return currentUserItem ? currentUserItem->UserKey.value_or("") : std::string();
}

// An empty key is never the own user, and without the user model the answer is false, so a card is
// then treated as somebody else's.
bool MobileSearchUserDetailView::isMe(const std::string& key) const {
    const auto users = MainUserModel.get();
    return users && !key.empty() && users->IsMe(key);
}

std::string MobileSearchUserDetailView::baseUrl() const {
    const auto config = configModel.get();
    const auto images = config ? config->ImageConfig() : nullptr;
    return images ? images->BaseUrl.value_or("") : std::string();
}

void MobileSearchUserDetailView::playClick() {
    if (auto sound = soundModel.get()) {
        sound->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
    }
}

// Wires a button to send the key of the user shown at the moment of the click. The event is
// captured by reference, so it must outlive the button; the callers pass static keys of this
// class.
void MobileSearchUserDetailView::keyed(ui::Button* button, const ioc::Key<std::string>& event) {
    if (button == nullptr) {
        return;
    }
    button->onClick.replace([this, &event] {
        playClick();
        const std::string key = shownKey();
        if (key.empty()) {
            log::warning("MobileSearchUserDetailView:: no user for " + std::string(event.name()));
            return;
        }
        viewDispatcher().dispatch(event, key);
    });
}

void MobileSearchUserDetailView::Init() {
    // The card starts covered and with a placeholder message, and stays so until the first
    // ViewUpdate.
    ui::show(Cover.get(), true);
    HideAllButtonAction();
    ui::setText(TxtDetailMsg.get(), "...");
    if (auto* b = BtnReport.get()) {
        b->onClick.replace([this] {
            playClick();
            viewDispatcher().dispatch(CLICK_REPORT_EVENT);
        });
    }
    if (auto* b = BtnFriendRequest.get()) {
        b->onClick.replace([this] {
            playClick();
            const std::string key = shownKey();
            // Unlike keyed, this also turns down the own key, and it raises the cover before the
            // dispatch. If handling the event already refreshes the card, ViewUpdate can lift the
            // cover again; raised afterwards, it would hide the fresh card.
            if (key.empty() || isMe(key)) {
                log::warning("MobileSearchUserDetailView:: no user to ask for friendship");
                return;
            }
            ShowCover();
            viewDispatcher().dispatch(CLICK_FRIEND_REQUEST_EVENT, key);
        });
    }
    keyed(BtnAccept.get(), CLICK_ACCEPT_FRIEND_EVENT);
    keyed(BtnUnFriend.get(), CLICK_UN_FRIEND_EVENT);
    keyed(BtnCancel.get(), CLICK_CANCEL_FRIEND_EVENT);
    keyed(BtnDeny.get(), CLICK_DENY_FRIEND_EVENT);
    keyed(BtnBlock.get(), CLICK_BLOCK_FRIEND_EVENT);
    keyed(BtnUnBlock.get(), CLICK_UN_BLOCK_FRIEND_EVENT);
    if (auto* b = BtnPrivateChat.get()) {
        b->onClick.replace([this] {
            playClick();
            const std::string key = shownKey();
            const auto me = MainUserModel.get() ? MainUserModel.get()->UserItem() : nullptr;
            // The friendship is looked up at click time, so the entry sent is the list's current
            // one. Without a list, an own user, a key or an entry the click only plays its sound.
            const auto entry = FriendModel.get() && me && !key.empty()
                                   ? FriendModel.get()->GetFriend(me->UserKey.value_or(""), key)
                                   : common::FriendEntry{};
            if (!entry) {
                return;
            }
            ShowCover();
            viewDispatcher().dispatch(CLICK_PRIVATE_CHAT_EVENT, entry);
        });
    }
    if (auto* b = BtnGift.get()) {
        b->onClick.replace([this] {
            playClick();
            const std::string key = shownKey();
            // The own user and a user without a key are turned away here, at click time.
            if (!currentUserItem || key.empty() || isMe(key)) {
                return;
            }
            viewDispatcher().dispatch(CLICK_GIFT_EVENT, *currentUserItem);
        });
    }
    if (auto* b = BtnMyProfile.get()) {
        b->onClick.replace([this] {
            playClick();
            viewDispatcher().dispatch(CLICK_PROFILE_EVENT);
        });
    }
    if (auto* b = BtnCheckCoin.get()) {
        b->onClick.replace([this] {
            playClick();
            viewDispatcher().dispatch(CLICK_CHECK_COIN_EVENT);
        });
    }
    if (auto* b = BtnGive.get()) {
        b->onClick.replace([this] {
            playClick();
            const std::string key = shownKey();
            if (currentUserItem && !key.empty() && !isMe(key)) {
                viewDispatcher().dispatch(EVENT_GIVE, *currentUserItem);
            }
        });
    }
}

void MobileSearchUserDetailView::ShowCover() {
    ui::show(Cover.get(), true);
}

// Puts the buttons in their resting state before a refresh. The first group stays visible but
// cannot be pressed; the second disappears until fillRelation shows the ones that fit.
void MobileSearchUserDetailView::HideAllButtonAction() {
    for (auto* b : {BtnWhere.get(), BtnGive.get(), BtnPrivateChat.get()}) {
        if (b != nullptr) {
            b->setInteractable(false);
        }
    }
    for (auto* b : {BtnFriendRequest.get(), BtnAccept.get(), BtnUnFriend.get(), BtnCancel.get(),
                    BtnDeny.get(), BtnBlock.get(), BtnUnBlock.get(), BtnMyProfile.get()}) {
        ui::show(b, false);
    }
}

void MobileSearchUserDetailView::ViewUpdate(const protocol::UserItem& user) {
    HideAllButtonAction();
    ui::show(Cover.get(), false);
    // Stored before the fill steps, and read by later clicks, so the buttons and the drawn card
    // refer to the same user.
    currentUserItem = user;
    ui::show(PanelNormalView.get(), true);
    // The normal panel is used for blocked users too; a block shows only through the buttons and
    // message chosen in fillRelation.
    ui::show(PanelBlockView.get(), false);
    const std::string key = user.UserKey.value_or("");
    const bool me = isMe(key);
    // The two load handles belong to the view, so each refresh passes the same pair.
    friend_user::ShowUserFace(*this, user, baseUrl(), avatarLoad_, badgeLoad_);
    fillRoom(user, me);
    if (auto* give = BtnGive.get()) {
        give->setInteractable(!key.empty() && !me);
    }
    fillStaff(user);
    fillRelation(key, me);
}

void MobileSearchUserDetailView::fillRoom(const protocol::UserItem& user, bool me) {
    auto* where = BtnWhere.get();
    // The default for each early return below. On the own card, or without a room, the text stays
    // "None" and the button stays disabled from HideAllButtonAction.
    ui::setText(TxtWhere.get(), "None");
    if (me) {
        return;
    }
    const auto config = configModel.get();
    const auto server = config ? config->serverConfigItem() : nullptr;
    // Without a config or server item the join limit counts as off.
    const auto line =
        friend_card::RoomLineOf(user, contextModel.get(), server && server->IsJoinRoomLimited,
                                friend_card::Presence::Listed);
    if (!line.room) {
        return;
    }
    if (line.sameRoom) {
        ui::setText(TxtWhere.get(), "Same Room");
        return;
    }
    // The room name is escaped so that markup in it is shown as text instead of being interpreted.
    ui::setText(TxtWhere.get(), ui::escapeRichText(line.room->Name.value_or("")));
    if (where != nullptr) {
        where->setInteractable(line.clickable);
        where->onClick.replace([this, room = *line.room] {
            // The room was copied at refresh time, so a click sends the room named on the button
            // even if other data has changed since.
            playClick();
            viewDispatcher().dispatch(EVENT_WHERE, room);
        });
    }
}

void MobileSearchUserDetailView::fillStaff(const protocol::UserItem& user) {
    const auto me = MainUserModel.get() ? MainUserModel.get()->UserItem() : nullptr;
    // Without an own user the role falls back to the ordinary one before KickShown decides.
    myRole = me ? friend_card::CheckRole(*me) : Role::user;
    otherRole = friend_card::CheckRole(user);
    const bool kicks = friend_card::KickShown(myRole, otherRole);
    ui::show(BtnKickUser.get(), kicks);
    ui::show(BtnKickIP.get(), kicks);
    // No sound for the kicks.
    if (auto* kick = BtnKickUser.get(); kick != nullptr && kicks) {
        kick->onClick.replace([this] { viewDispatcher().dispatch(EVENT_KICK_USER); });
    }
    if (auto* kick = BtnKickIP.get(); kick != nullptr && kicks) {
        kick->onClick.replace([this] { viewDispatcher().dispatch(EVENT_KICK_IP); });
    }
}

void MobileSearchUserDetailView::fillRelation(const std::string& key, bool me) {
    const auto mine = MainUserModel.get() ? MainUserModel.get()->UserItem() : nullptr;
    const auto entry = FriendModel.get() && mine && !key.empty()
                           ? FriendModel.get()->GetFriend(mine->UserKey.value_or(""), key)
                           : common::FriendEntry{};
    // Asked separately from the entry, so that SearchRelationOf learns of an own block even when
    // no entry was found.
    const bool ownBlock =
        FriendModel.get() && !key.empty() && FriendModel.get()->IsBlockedByMe(key);
    const auto relation = friend_card::SearchRelationOf(entry.get(), me, ownBlock);
    using B = friend_card::Button;
    using SB = friend_card::SearchButton;
    // Pairs each button with its bit in relation.buttons. Bits from both button sets share this
    // one mask, so they must not overlap.
    const std::pair<ui::Button*, unsigned> buttons[] = {{BtnFriendRequest.get(), SB::kRequest},
                                                        {BtnAccept.get(), B::kAccept},
                                                        {BtnDeny.get(), B::kDeny},
                                                        {BtnCancel.get(), B::kCancel},
                                                        {BtnUnFriend.get(), B::kUnFriend},
                                                        {BtnBlock.get(), B::kBlock},
                                                        {BtnUnBlock.get(), B::kUnBlock},
                                                        {BtnMyProfile.get(), SB::kProfile}};
    // Each button is set either way: a mask with only kAccept and kDeny shows those two and hides
    // the other six.
    for (const auto& [button, bit] : buttons) {
        ui::show(button, (relation.buttons & bit) != 0);
    }
    // Chat is disabled, not hidden, when the relation does not allow it.
    if (auto* chat = BtnPrivateChat.get()) {
        chat->setInteractable(relation.chat);
    }
    ui::setText(TxtDetailMsg.get(), ui::escapeRichText(relation.message));
}

}  // namespace quorva::social
