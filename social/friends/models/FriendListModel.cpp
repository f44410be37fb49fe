/*
 * Keeps the player's relationships in one vector and announces changes on the dispatcher. Look-ups
 * compare the sender and recipient keys of each entry's FriendItem; GetFriend accepts the pair in
 * either direction, while RemoveFriend erases one direction only. The removals by status and the
 * message update build on GetFriend, so the first listed match decides for them. Entries are
 * shared pointers, so an entry changed in place is seen by everyone holding it, whereas
 * UpdateFriend puts a new entry at the end of the list.
 */
#include "social/friends/models/FriendListModel.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace quorva::social {
namespace {

using common::FriendItemSuper;
using S = protocol::FriendStatusCode;

std::string senderKey(const protocol::FriendItem& item) {
    return FriendItemSuper::keyOf(item.Sender);
}
std::string recipientKey(const protocol::FriendItem& item) {
    return FriendItemSuper::keyOf(item.Recipient);
}

}  // namespace

// Gives an empty string when there is no main user or the user has no key, so the comparisons
// below need no null check.
std::string FriendListModel::myKey() const {
    const auto user = MainUserModel ? MainUserModel->UserItem() : nullptr;
    return user && user->UserKey ? *user->UserKey : std::string();
}

// The player's key is read while the entry is built, so the main user should be known before the
// list is filled.
common::FriendEntry FriendListModel::make(const protocol::FriendItem& item, bool isNew) const {
    return std::make_shared<FriendItemSuper>(myKey(), item, isNew, Now);
}

common::FriendEntry FriendListModel::GetFriend(const std::string& sender_guid,
                                               const std::string& recipient_guid) const {
    // Equal keys cannot name a relationship between two users; this also stops two missing keys,
    // both read as empty, from matching an entry.
    if (sender_guid == recipient_guid) {
        return nullptr;
    }
    for (const auto& entry : friends_) {
        if (!entry->FriendItem) {
            continue;
        }
        const std::string s = senderKey(*entry->FriendItem);
        const std::string r = recipientKey(*entry->FriendItem);
        if ((s == sender_guid && r == recipient_guid) ||
            (s == recipient_guid && r == sender_guid)) {
            return entry;
        }
    }
    return nullptr;
}

// Skips entries that are not accepted, so a pending or blocked one listed earlier does not hide an
// accepted one further on.
common::FriendEntry FriendListModel::GetFriend_2(const std::string& userKey) const {
    for (const auto& entry : friends_) {
        if (entry->FriendItem && entry->IsAccepted() &&
            (senderKey(*entry->FriendItem) == userKey ||
             recipientKey(*entry->FriendItem) == userKey)) {
            return entry;
        }
    }
    return nullptr;
}

// Appends without looking for duplicates and marks the entries as not new. UPDATE goes out once
// after the whole batch, also when data is empty.
void FriendListModel::AddFriends(const std::vector<protocol::FriendItem>& data) {
    for (const auto& item : data) {
        const std::string sender =
            item.Sender && item.Sender->UserName ? *item.Sender->UserName : std::string();
        log::info("FriendListModel::AddFriends:: " + log::playerForLog(sender, senderKey(item)) +
                  " " + (item.UpdateAt ? item.UpdateAt->text() : std::string()));
        friends_.push_back(make(item, false));
    }
    Dispatcher->dispatch(UPDATE);
}

// Unlike the batch form, this marks the entry as new and hands that entry to the listeners.
void FriendListModel::AddFriend(const protocol::FriendItem& data) {
    auto entry = make(data, true);
    friends_.push_back(entry);
    Dispatcher->dispatch(UPDATE_ENTRY, entry);
}

void FriendListModel::RemoveFriend(const protocol::FriendItem& friendItem) {
    RemoveFriend(senderKey(friendItem), recipientKey(friendItem));
}

void FriendListModel::RemoveFriend(const std::string& sender_guid,
                                   const std::string& recipient_guid) {
    // Takes out every duplicate in this direction, whatever its status. Entries without a
    // FriendItem are kept, and the event below goes out even if nothing matched.
    std::erase_if(friends_, [&](const common::FriendEntry& entry) {
        return entry->FriendItem && senderKey(*entry->FriendItem) == sender_guid &&
               recipientKey(*entry->FriendItem) == recipient_guid;
    });
    Dispatcher->dispatch(UPDATE_KEY, sender_guid == myKey() ? recipient_guid : sender_guid);
}

// Listeners get two events in a row, first the other user's key and then the new entry. The
// replacement is built from the item alone and moves to the end; an entry in the opposite
// direction stays listed.
void FriendListModel::UpdateFriend(const protocol::FriendItem& friendItem) {
    RemoveFriend(friendItem);
    AddFriend(friendItem);
}

// Changes the existing entry in place, so its position and the pointers others hold stay valid. An
// unknown pair is ignored without an event.
void FriendListModel::UpdateFrienData(const protocol::FriendItem& friendItem) {
    auto entry = GetFriend(senderKey(friendItem), recipientKey(friendItem));
    if (!entry) {
        return;
    }
    entry->UpdateFriendItem(friendItem);
    Dispatcher->dispatch(UPDATE_FRIEND_ITEM, entry);
}

bool FriendListModel::IsFriend(const std::string& sender_guid,
                               const std::string& recipient_guid) const {
    return GetFriend(sender_guid, recipient_guid) != nullptr;
}

bool FriendListModel::IsAcceptedFriend(const std::string& sender_guid,
                                       const std::string& recipient_guid) const {
    const auto entry = GetFriend(sender_guid, recipient_guid);
    return entry && entry->IsAccepted();
}

// Any block the player sent to that user counts, wherever it is listed: an
// older pending request listed first must not let the blocked user through.
bool FriendListModel::IsBlockedByMe(const std::string& otherUserKey) const {
    log::info("FriendListModel::IsBlockedByMe:: " + log::maskedKey(otherUserKey));
    const std::string me = myKey();
    return std::any_of(friends_.begin(), friends_.end(), [&](const common::FriendEntry& entry) {
        return entry->FriendItem && senderKey(*entry->FriendItem) == me &&
               entry->OtherUserKey() == otherUserKey && entry->IsBlocked();
    });
}

void FriendListModel::removeWithStatus(const std::string& sender_guid,
                                       const std::string& recipient_guid, S status) {
    // GetFriend already matches both directions, so the second round serves to find a further
    // entry once the first is gone. With A to B and B to A both pending, round one removes A to B
    // and round two then finds B to A.
    for (const auto& [a, b] :
         {std::pair{sender_guid, recipient_guid}, std::pair{recipient_guid, sender_guid}}) {
        // The copied pointer keeps the entry alive while RemoveFriend erases it from the vector.
        const auto entry = GetFriend(a, b);
        if (entry && entry->Status() == status) {
            RemoveFriend(senderKey(*entry->FriendItem), recipientKey(*entry->FriendItem));
        }
    }
}

void FriendListModel::RemoveAcceptedFriend(const std::string& sender_guid,
                                           const std::string& recipient_guid) {
    removeWithStatus(sender_guid, recipient_guid, S::ACCEPTED);
}

void FriendListModel::RemovePendingFriend(const std::string& sender_guid,
                                          const std::string& recipient_guid) {
    removeWithStatus(sender_guid, recipient_guid, S::PENDING);
}

// After a deny-all: the requests the player received go; those sent stay.
void FriendListModel::RemoveAllPendingFriend() {
    const auto before = friends_.size();
    std::erase_if(friends_,
                  [](const common::FriendEntry& entry) { return entry->IsWaitingForMeToAccept(); });
    if (friends_.size() != before) {
        Dispatcher->dispatch(UPDATE);
    }
}

std::string FriendListModel::GetOtherUserKey(const protocol::ChatItem& chatItem) const {
    const std::string from = chatItem.FromUserKey.value_or(std::string());
    return from == myKey() ? chatItem.ToUserKey.value_or(std::string()) : from;
}

// Unread count: an incoming line raises 2 to 3, but sets it to 0 if its sender is the current
// friend. The player's own line sets 0 while any friend is current and otherwise leaves the count
// alone. A message without a time keeps the entry's last update, and one for an unlisted pair is
// dropped without an event.
void FriendListModel::UpdateLastMessage(const protocol::ChatItem& chatItem) {
    const std::string from = chatItem.FromUserKey.value_or(std::string());
    auto entry = GetFriend(from, chatItem.ToUserKey.value_or(std::string()));
    if (!entry) {
        return;
    }
    entry->LastMessage(chatItem.Text.value_or(std::string()));
    if (chatItem.UpdateAt) {
        entry->LastUpdate(*chatItem.UpdateAt);
    }
    const bool mine = from == myKey();
    const auto current = CurrentFriendModel ? CurrentFriendModel->FriendItem() : nullptr;
    if (current && (GetOtherUserKey(chatItem) == current->OtherUserKey() || mine)) {
        entry->NewMessageCount(0);
    } else if (!mine) {
        // A line the player sent is never unread.
        entry->NewMessageCount(entry->NewMessageCount() + 1);
    }
    Dispatcher->dispatch(UPDATE_LAST_MESSAGE, entry);
}

void FriendListModel::Clear() {
    friends_.clear();
    Dispatcher->dispatch(UPDATE);
}

}  // namespace quorva::social
