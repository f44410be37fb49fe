/*
 * Draws one friend entry as a card and raises an event for each usable button. Init puts the card
 * into a neutral state, binds the fixed handlers, draws through UpdateView and lifts the cover
 * last. UpdateView chooses the normal or the blocked panel, then sets the staff and relation
 * buttons for both. The follow handler is the exception to the fixed binding: fillNormal sets it
 * during a draw, since it belongs to the room shown. User text is escaped before it reaches a rich
 * text field.
 */
#include "social/friends/views/MobileFriendDetailView.h"

#include "platform/log/Log.h"
#include "platform/ui/OptionalRefs.h"
#include "platform/ui/RichText.h"
#include "social/friends/views/FriendUserParts.h"
#include "social/friends/views/UserCardFace.h"

namespace quorva::social {
std::optional<protocol::UserItem> MobileFriendDetailView::other() const {
    return FriendItem ? FriendItem->OtherUserItem() : std::nullopt;
}

// An empty string stands for no entry, which keyed treats as nothing to send.
std::string MobileFriendDetailView::otherKey() const {
    return FriendItem ? FriendItem->OtherUserKey() : std::string();
}

std::string MobileFriendDetailView::baseUrl() const {
    const auto images = configModel ? configModel->ImageConfig() : nullptr;
    return images ? images->BaseUrl.value_or("") : std::string();
}

void MobileFriendDetailView::playClick() {
    if (soundModel) {
        soundModel->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
    }
}

// The key object is captured by reference, so it must outlive the button; the events passed in are
// static members of the view. The user's key, in contrast, is read at click time and so follows a
// changed FriendItem.
void MobileFriendDetailView::keyed(ui::Button* button, const ioc::Key<std::string>& event) {
    if (button == nullptr) {
        return;
    }
    button->onClick.replace([this, &event] {
        playClick();
        const std::string key = otherKey();
        if (key.empty()) {
            log::warning("MobileFriendDetailView:: no entry for " + std::string(event.name()));
            return;
        }
        viewDispatcher().dispatch(event, key);
    });
}

void MobileFriendDetailView::Init() {
    // UpdateView returns early without an entry or user. Hiding the buttons and writing "..."
    // first means that such a card offers no relation action.
    HideAllButtonAction();
    ui::setText(TxtDetailMsg.get(), "...");
    const auto plain = [this](ui::Button* button, const ioc::Key<>& event) {
        if (button != nullptr) {
            button->onClick.replace([this, &event] {
                playClick();
                viewDispatcher().dispatch(event);
            });
        }
    };
    plain(BtnReport.get(), CLICK_REPORT_EVENT);
    plain(BtnGift.get(), CLICK_GIFT_EVENT);
    plain(BtnCheckCoin.get(), CLICK_CHECK_COIN_EVENT);
    plain(BtnGive.get(), CLICK_GIVE_EVENT);
    keyed(BtnAccept.get(), CLICK_ACCEPT_FRIEND_EVENT);
    keyed(BtnUnFriend.get(), CLICK_UN_FRIEND_EVENT);
    keyed(BtnCancel.get(), CLICK_CANCEL_FRIEND_EVENT);
    keyed(BtnDeny.get(), CLICK_DENY_FRIEND_EVENT);
    keyed(BtnBlock.get(), CLICK_BLOCK_FRIEND_EVENT);
    keyed(BtnUnBlock.get(), CLICK_UN_BLOCK_FRIEND_EVENT);
    if (auto* chat = BtnPrivateChat.get()) {
        chat->onClick.replace([this] {
            playClick();
            if (!FriendItem) {
                log::warning("MobileFriendDetailView:: no entry to chat with");
                return;
            }
            viewDispatcher().dispatch(CLICK_PRIVATE_CHAT_EVENT, FriendItem);
        });
    }
    // No sound for the kicks.
    if (auto* kick = BtnKickUser.get()) {
        kick->onClick.replace([this] { viewDispatcher().dispatch(EVENT_KICK_USER); });
    }
    if (auto* kick = BtnKickIP.get()) {
        kick->onClick.replace([this] { viewDispatcher().dispatch(EVENT_KICK_IP); });
    }
    // Drawn while the cover is still in its earlier state; the cover is hidden only once the card
    // is filled.
    UpdateView();
    ui::show(Cover.get(), false);
}

void MobileFriendDetailView::HideAllButtonAction() {
    for (auto* b : {BtnAccept.get(), BtnUnFriend.get(), BtnCancel.get(), BtnDeny.get(),
                    BtnBlock.get(), BtnUnBlock.get()}) {
        ui::show(b, false);
    }
    // Chat is disabled, not hidden, so it keeps its place on the card.
    if (auto* chat = BtnPrivateChat.get()) {
        chat->setInteractable(false);
    }
}

void MobileFriendDetailView::UpdateView() {
    const auto user = other();
    if (!FriendItem || !user) {
        return;
    }
    const std::string name = user->UserName.value_or("");
    // A block from either side selects the block panel, which shows just the name. fillNormal is
    // then skipped, so the hidden normal panel keeps its old content.
    const bool blocked = FriendItem->IsBlockedByMe() || FriendItem->IsBlockedByOther();
    ui::show(PanelNormalView.get(), !blocked);
    ui::show(PanelBlockView.get(), blocked);
    if (blocked) {
        ui::setText(TxtBlockName.get(), ui::escapeRichText(name));
    } else {
        fillNormal(*user);
    }
    // These run for blocked users too, because kick and unblock must still be offered where they
    // apply.
    fillStaff(*user);
    fillRelation(name);
}

void MobileFriendDetailView::fillNormal(const protocol::UserItem& user) {
    const std::string name = ui::escapeRichText(user.UserName.value_or(""));
    ui::setText(TxtHeadUserName.get(), name);
    ui::setText(TxtHeadStatus.get(), "");
    friend_user::ShowUserFace(*this, user, baseUrl(), avatarLoad_, badgeLoad_);
    const auto server = configModel ? configModel->serverConfigItem() : nullptr;
    const auto line =
        friend_card::RoomLineOf(user, contextModel.get(), server && server->IsJoinRoomLimited);
    // Follow is off and the text is "None" unless a room turns up below. In the viewer's own room
    // the text becomes "Same Room" and the button stays off; another room shows its escaped name,
    // and line.clickable then decides whether it can be pressed.
    auto* where = BtnWhere.get();
    if (where != nullptr) {
        where->setInteractable(false);
    }
    ui::setText(TxtWhere.get(), "None");
    if (line.room && line.sameRoom) {
        ui::setText(TxtWhere.get(), "Same Room");
    } else if (line.room) {
        ui::setText(TxtWhere.get(), ui::escapeRichText(line.room->Name.value_or("")));
        if (where != nullptr) {
            where->setInteractable(line.clickable);
            where->onClick.replace([this, room = *line.room] {
                // This handler holds its own copy of the room from this draw, since the line it
                // came from is gone by the time of a click.
                playClick();
                viewDispatcher().dispatch(CLICK_WHERE_EVENT, room);
            });
        }
    }
}

void MobileFriendDetailView::fillStaff(const protocol::UserItem& user) {
    // Without a main user the viewer counts as a plain user. One KickShown result rules both kick
    // buttons.
    const auto me = MainUserModel ? MainUserModel->UserItem() : nullptr;
    myRole = me ? friend_card::CheckRole(*me) : Role::user;
    otherRole = friend_card::CheckRole(user);
    const bool kicks = friend_card::KickShown(myRole, otherRole);
    ui::show(BtnKickIP.get(), kicks);
    ui::show(BtnKickUser.get(), kicks);
}

// Needs a non-empty FriendItem, which it dereferences; UpdateView checks that first. name is
// passed unescaped because the finished message is escaped as a whole, and escaping it here too
// would do so twice.
void MobileFriendDetailView::fillRelation(const std::string& name) {
    HideAllButtonAction();
    // The own block is asked of the friend list by key, separately from the entry's flags that
    // chose the panel. Without a list model it counts as not blocked.
    const bool ownBlock = FriendModel && FriendModel->IsBlockedByMe(otherKey());
    const auto relation = friend_card::RelationOf(*FriendItem, ownBlock, name);
    using B = friend_card::Button;
    // Each button has one bit in relation.buttons. A mask of kAccept | kDeny shows those two and
    // hides the other four, as their bits give 0.
    const std::pair<ui::Button*, unsigned> buttons[] = {
        {BtnAccept.get(), B::kAccept}, {BtnDeny.get(), B::kDeny},
        {BtnCancel.get(), B::kCancel}, {BtnUnFriend.get(), B::kUnFriend},
        {BtnBlock.get(), B::kBlock},   {BtnUnBlock.get(), B::kUnBlock}};
    for (const auto& [button, bit] : buttons) {
        ui::show(button, (relation.buttons & bit) != 0);
    }
    if (auto* chat = BtnPrivateChat.get()) {
        chat->setInteractable(relation.chat);
    }
    ui::setText(TxtDetailMsg.get(), ui::escapeRichText(relation.message));
}

}  // namespace quorva::social
