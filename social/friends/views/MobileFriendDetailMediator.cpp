/*
 * Connects the detail card to the friend state machine and to the shared dispatcher. Accept, deny,
 * cancel and unblock run a machine operation at once and close the card; unfriend and block first
 * go through the confirm dialog. Other clicks become shared events, with the user taken from the
 * current-friend model, while chat and follow forward the event's own data. An update of the shown
 * friend is written to both the model and the view, so that later clicks and the drawn card agree
 * on the user.
 */
#include "social/friends/views/MobileFriendDetailMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "common/crosscontext/ProfileEvents.h"
#include "common/rooms/RoomEvent.h"
#include "platform/log/Log.h"
#include "social/friends/ConfirmType.h"
#include "social/friends/models/FriendListModel.h"
#include "social/friends/models/FriendViewModel.h"
#include "social/friends/views/FriendCardRules.h"
#include "social/friends/views/FriendViewEvent.h"

namespace quorva::social {

using V = MobileFriendDetailView;
using VM = FriendViewModel;

std::string MobileFriendDetailMediator::state() const {
    return std::string(fsm::enumName(FSM->States().state()));
}

// Read from the model on each call, so a click after an update gets the newer user. Empty when
// there is no entry or the entry has no user.
std::optional<protocol::UserItem> MobileFriendDetailMediator::other() const {
    const auto& entry = currentFriendModel->FriendItem();
    return entry ? entry->OtherUserItem() : std::nullopt;
}

// Binds one keyed click to one machine operation, passed as a member pointer so that four buttons
// share this body. For accept, the user's key goes to AcceptFriendRequest and the log line reads
// "OnAccept" plus the key. name is captured as a bare pointer, so it must outlive the listener;
// the callers pass string literals.
void MobileFriendDetailMediator::operation(const ioc::Key<std::string>& event,
                                           void (IFriendStateMachine::*op)(const std::string&),
                                           const char* name) {
    listen(view().viewDispatcher(), event.key(), [this, op, name](const ioc::Event& e) {
        const auto* key = e.dataAs<std::string>();
        // Data that is not a string gives an empty key, and the operation is still called with it.
        // The view's keyed handlers never send an empty key themselves.
        const std::string k = key != nullptr ? *key : std::string();
        log::info(std::string("MobileFriendDetailMediator::") + name + " " + k);
        ((*FSM).*op)(k);
        // The operation's outcome is not awaited: the card closes right after the call.
        dispatcher().dispatch(common::PrefabEvent::REMOVE, std::string(VM::FriendDetailPrefab));
    });
}

void MobileFriendDetailMediator::onRegister() {
    // The view gets its models and entry before Init, whose first draw uses them for the role, the
    // relation and the room line.
    auto& v = view();
    v.MainUserModel = MainUserModel;
    v.FriendItem = currentFriendModel->FriendItem();
    v.FriendModel = FriendModel;
    v.soundModel = soundModel;
    v.configModel = configModel;
    v.contextModel = contextModel;
    auto& own = v.viewDispatcher();
    operation(V::CLICK_ACCEPT_FRIEND_EVENT, &IFriendStateMachine::AcceptFriendRequest, "OnAccept");
    operation(V::CLICK_DENY_FRIEND_EVENT, &IFriendStateMachine::DenyFriendRequest, "OnDeny");
    // Taking back a request uses the same machine operation as ending a friendship; only the
    // logged name differs.
    operation(V::CLICK_CANCEL_FRIEND_EVENT, &IFriendStateMachine::UnFriend, "OnCancel");
    operation(V::CLICK_UN_BLOCK_FRIEND_EVENT, &IFriendStateMachine::UnBlockFriend, "OnUnBlock");
    // The key carried by these two events is not used; confirm takes the whole user from the
    // model.
    listen(own, V::CLICK_UN_FRIEND_EVENT.key(), [this] { confirm(ConfirmType::UnFriend); });
    listen(own, V::CLICK_BLOCK_FRIEND_EVENT.key(), [this] { confirm(ConfirmType::Block); });
    listen(own, V::CLICK_REPORT_EVENT.key(), [this] {
        if (const auto user = other()) {
            dispatcher().dispatch(common::UserEvent::SHOW_USER_REPORT, *user);
        }
    });
    listen(own, V::CLICK_PRIVATE_CHAT_EVENT.key(), [this](const ioc::Event& e) {
        if (const auto* entry = e.dataAs<common::FriendEntry>()) {
            dispatcher().dispatch(FriendViewEvent::SHOW_FRIEND_CHAT, *entry);
        }
    });
    listen(own, V::CLICK_WHERE_EVENT.key(), [this](const ioc::Event& e) {
        if (const auto* room = e.dataAs<protocol::RoomItem>()) {
            // Follow closes the friends window before the join goes out; the gift handler below
            // opens the shop first and closes the window after.
            dispatcher().dispatch(common::PrefabEvent::REMOVE, std::string(VM::FriendPrefab));
            dispatcher().dispatch(common::RoomEvent::FORWARD_JOIN, *room);
        }
    });
    listen(own, V::CLICK_GIVE_EVENT.key(), [this] {
        if (const auto user = other()) {
            dispatcher().dispatch(common::ProfileEvent::BANK_GIVE, *user);
        }
    });
    listen(own, V::CLICK_GIFT_EVENT.key(), [this] {
        const auto user = other();
        if (!user) {
            log::warning("MobileFriendDetailMediator:: no user for a gift");
            return;
        }
        log::info("MobileFriendDetailMediator:: SHOW_GIFT_SHOP " + user->UserName.value_or(""));
        dispatcher().dispatch(common::ProfileEvent::SHOW_GIFT_SHOP,
                              friend_card::GiftRecipient(*user, contextModel.get()));
        dispatcher().dispatch(common::PrefabEvent::REMOVE, std::string(VM::FriendPrefab));
    });
    listen(own, V::CLICK_CHECK_COIN_EVENT.key(), [this] {
        // The coin request is addressed by key alone, so a user without a key is passed over
        // silently.
        if (const auto user = other(); user && user->UserKey) {
            log::info("OnCheckCoin:: " + user->UserName.value_or(""));
            dispatcher().dispatch(common::UserEvent::SHOW_USER_COIN, *user->UserKey);
        }
    });
    listen(own, V::EVENT_KICK_USER.key(), [this] { kick(protocol::KickTypeCode::Username); });
    listen(own, V::EVENT_KICK_IP.key(), [this] { kick(protocol::KickTypeCode::Ipaddress); });
    listen(dispatcher(), FriendListModel::UPDATE_FRIEND_ITEM.key(), [this](const ioc::Event& e) {
        const auto* entry = e.dataAs<common::FriendEntry>();
        // A reference to the view's own entry: the comparison has to be done before that entry is
        // overwritten below. Updates about another user, an empty update or an empty card stop
        // here.
        const auto& shown = view().FriendItem;
        if (entry == nullptr || !*entry || !shown ||
            (*entry)->OtherUserKey() != shown->OtherUserKey()) {
            return;
        }
        // The model is written as well because other() reads it. If only the view changed, the
        // card would show the new data while gift, give or report sent the old user.
        currentFriendModel->FriendItem(*entry);
        view().FriendItem = *entry;
        view().UpdateView();
    });
    v.Init();
    log::info("MobileFriendDetailMediator::OnRegister " + state());
}

void MobileFriendDetailMediator::onRemove() {
    log::info("MobileFriendDetailMediator::OnRemove " + state());
}

void MobileFriendDetailMediator::confirm(std::string_view type) {
    const auto user = other();
    if (!user) {
        log::warning("MobileFriendDetailMediator:: no entry to confirm");
        return;
    }
    // The dialog gets its subject through this model, so the user and the type are set before ADD
    // opens it.
    confirmModel->UserItem(user);
    confirmModel->ConfirmType(std::string(type));
    dispatcher().dispatch(common::PrefabEvent::ADD, std::string(VM::FriendConfirmPrefab));
}

void MobileFriendDetailMediator::kick(protocol::KickTypeCode type) {
    // Only a shown kick button raises this; the server checks the rights.
    const auto user = other();
    // The kick item is addressed by UserKey, so a user without one is logged and dropped. The same
    // item serves both kinds of kick, and only KickType tells them apart.
    if (!user || !user->UserKey) {
        log::warning("MobileFriendDetailMediator:: no user to kick");
        return;
    }
    protocol::KickItem item;
    item.UserKey = user->UserKey;
    item.KickType = type;
    dispatcher().dispatch(common::SecurityEvent::KICK_USER, item);
}

}  // namespace quorva::social
