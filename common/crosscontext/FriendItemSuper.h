/*
 * Answers questions about one friendship from the signed-in player's side: it compares the
 * player's key with those of the sender and the recipient and combines the result with the status.
 * The item is optional; without it the getters fall back to defaults and the setters do nothing,
 * except UpdateFriendItem, which puts an item in. The clock serves only LastUpdate.
 */
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/json/DateTime.h"
#include "protocol/shared/UserItem.h"

namespace quorva::common {

// One entry of the friend list: the server's FriendItem seen from the
// signed-in player (MainUserKey). Every test reads the wrapped item; keys are
// compared as exact texts. It holds no events and no lists.
class FriendItemSuper {
  public:
    using Clock = std::function<json::DateTime()>;
    using S = protocol::FriendStatusCode;

    FriendItemSuper() = default;
    FriendItemSuper(std::string mainUserKey, std::optional<protocol::FriendItem> friendItem,
                    bool isNew, Clock now = {})
        : FriendItem(std::move(friendItem)),
          MainUserKey(std::move(mainUserKey)),
          IsNew(isNew),
          now_(std::move(now)) {}

    std::optional<protocol::FriendItem> FriendItem;
    std::string MainUserKey;
    bool IsRequestChatData = false;
    bool IsNew = false;

    // Without an item this reads as PENDING, yet both waiting tests stay false, since they also
    // need a matching user in the item.
    S Status() const { return FriendItem ? FriendItem->Status : S::PENDING; }
    // Null means no item; a pointer to an empty optional means an item without a sender, so
    // callers have to check both. It points into the held item, not to a copy.
    const std::optional<protocol::UserItem>* Sender() const {
        return FriendItem ? &FriendItem->Sender : nullptr;
    }
    const std::optional<protocol::UserItem>* Recipient() const {
        return FriendItem ? &FriendItem->Recipient : nullptr;
    }
    std::optional<protocol::UserItem> MyUserItem() const {
        if (!FriendItem) {
            return std::nullopt;
        }
        // Whoever is not the sender is taken as the recipient, even when neither key matches: for
        // player "a", sender "b" and recipient "c", this returns "c" and OtherUserItem returns
        // "b".
        return IsIamASender() ? FriendItem->Sender : FriendItem->Recipient;
    }
    std::optional<protocol::UserItem> OtherUserItem() const {
        if (!FriendItem) {
            return std::nullopt;
        }
        return IsIamASender() ? FriendItem->Recipient : FriendItem->Sender;
    }
    // The other user's key; empty when the entry has no such side.
    std::string OtherUserKey() const {
        const auto other = OtherUserItem();
        return other && other->UserKey ? *other->UserKey : std::string();
    }

    bool IsIamASender() const { return FriendItem && keyOf(FriendItem->Sender) == MainUserKey; }
    bool IsIamARecipient() const {
        return FriendItem && keyOf(FriendItem->Recipient) == MainUserKey;
    }
    bool IsPending() const { return !FriendItem || Status() == S::PENDING; }
    bool IsWaitingForMeToAccept() const { return Status() == S::PENDING && IsIamARecipient(); }
    bool IsWaitingForOtherToAccept() const { return Status() == S::PENDING && IsIamASender(); }
    bool IsFriend() const { return Status() == S::ACCEPTED; }
    bool IsAccepted() const { return IsFriend(); }
    bool IsDenied() const { return Status() == S::DENIED; }
    // The denied and blocked tests count the sender as the one who acted: for a DENIED item from
    // "a" to "b", this is true for player "a" and IsDeniedByOther is true for player "b".
    bool IsDeniedByMe() const { return IsDenied() && IsIamASender(); }
    bool IsDeniedByOther() const { return IsDenied() && IsIamARecipient(); }
    bool IsBlocked() const { return Status() == S::BLOCKED; }
    bool IsBlockedByMe() const { return IsBlocked() && IsIamASender(); }
    bool IsBlockedByOther() const { return IsBlocked() && IsIamARecipient(); }

    // The item's UpdateAt; the current UTC time when no item (or no time) is held.
    json::DateTime LastUpdate() const {
        if (FriendItem && FriendItem->UpdateAt) {
            return *FriendItem->UpdateAt;
        }
        // An injected clock goes before the system clock. The time is not stored, so repeated
        // calls can return later times.
        if (now_) {
            return now_();
        }
        return json::DateTime(
            std::chrono::time_point_cast<json::DateTime::Ticks>(std::chrono::system_clock::now()));
    }
    void LastUpdate(const json::DateTime& at) {
        if (FriendItem) {
            FriendItem->UpdateAt = at;
        }
    }
    std::string LastMessage() const {
        return FriendItem && FriendItem->LastMessage ? *FriendItem->LastMessage : std::string();
    }
    void LastMessage(std::string text) {
        if (FriendItem) {
            FriendItem->LastMessage = std::move(text);
        }
    }
    std::int32_t NewMessageCount() const { return FriendItem ? FriendItem->NewMessageCount : 0; }
    void NewMessageCount(std::int32_t count) {
        if (FriendItem) {
            FriendItem->NewMessageCount = count;
        }
    }

    // Takes the server's newer item, keeping the unread count held so far.
    void UpdateFriendItem(protocol::FriendItem data) {
        // Read before the assignment replaces the item that holds the count: with 3 held and 0 in
        // data, the entry stays at 3. When no item is held yet, the count starts at 0 whatever
        // data carries.
        data.NewMessageCount = NewMessageCount();
        FriendItem = std::move(data);
    }

    // A missing user and a user without a key both give an empty text, so callers can compare
    // without checking for either.
    static std::string keyOf(const std::optional<protocol::UserItem>& user) {
        return user && user->UserKey ? *user->UserKey : std::string();
    }

  private:
    Clock now_;
};

using FriendEntry = std::shared_ptr<FriendItemSuper>;

}  // namespace quorva::common
