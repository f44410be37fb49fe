/*
 * Connects the searched-user card to the rest of the friends module. onRegister hands the view its
 * models, listens to the view's own dispatcher for clicks and to the shared one for user and list
 * updates, then runs Init and shows the forwarded user if there is one. Plain relationship
 * operations run through keyed, while removing or blocking a friend goes through confirm first.
 * The user held by the view, read through shown(), is the shared state: keyed, confirm, kick and
 * onListUpdate do nothing useful without it and return early.
 */
#include "social/friends/views/MobileSearchUserDetailMediator.h"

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

using V = MobileSearchUserDetailView;
using VM = FriendViewModel;
using SM = IFriendStateMachine;

// Turns one table row into a listener. The row is captured by copy because the table is a local of
// onRegister and is gone when a click arrives; the event pointer inside it stays valid because it
// points to a static key of the view.
void MobileSearchUserDetailMediator::keyed(const KeyedRow& row) {
    listen(view().viewDispatcher(), row.event->key(), [this, row](const ioc::Event& e) {
        const auto* key = e.dataAs<std::string>();
        if (key == nullptr || key->empty() || !shown()) {
            return;
        }
        log::info(std::string("MobileSearchUserDetailMediator::") + row.name + " " +
                  log::maskedKey(*key));
        ((*FSM).*row.op)(*key);
        // The machine's operation has already been called here, so the card goes and search mode
        // ends without waiting for its outcome. The OnAccept row does both, the OnCancel row
        // neither.
        if (row.removeDetail) {
            dispatcher().dispatch(common::PrefabEvent::REMOVE, std::string(VM::FriendDetailPrefab));
        }
        if (row.exitSearch) {
            dispatcher().dispatch(FriendViewEvent::EXIT_SEARCH_MODE);
        }
    });
}

void MobileSearchUserDetailMediator::onRegister() {
    auto& v = view();
    v.FriendModel = FriendModel;
    v.MainUserModel = MainUserModel;
    v.configModel = configModel;
    v.contextModel = contextModel;
    v.soundModel = soundModel;
    auto& own = v.viewDispatcher();
    const KeyedRow rows[] = {
        {&V::CLICK_FRIEND_REQUEST_EVENT, &SM::SendFriendRequest, "OnFriendRequest", false, true},
        {&V::CLICK_ACCEPT_FRIEND_EVENT, &SM::AcceptFriendRequest, "OnAccept", true, true},
        {&V::CLICK_CANCEL_FRIEND_EVENT, &SM::UnFriend, "OnCancel", false, false},
        {&V::CLICK_DENY_FRIEND_EVENT, &SM::DenyFriendRequest, "OnDeny", false, true},
        {&V::CLICK_UN_BLOCK_FRIEND_EVENT, &SM::UnBlockFriend, "OnUnBlock", false, true},
    };
    for (const auto& row : rows) {
        keyed(row);
    }
    // These two clicks carry the user key, but the listeners ignore it: the dialog is prepared
    // from the whole shown user, and no machine operation runs here.
    listen(own, V::CLICK_UN_FRIEND_EVENT.key(), [this] { confirm(ConfirmType::UnFriend); });
    listen(own, V::CLICK_BLOCK_FRIEND_EVENT.key(), [this] { confirm(ConfirmType::Block); });
    listen(own, V::CLICK_REPORT_EVENT.key(), [this] {
        if (shown()) {
            dispatcher().dispatch(common::UserEvent::SHOW_USER_REPORT, *shown());
        }
    });
    listen(own, V::CLICK_PRIVATE_CHAT_EVENT.key(), [this](const ioc::Event& e) {
        if (const auto* entry = e.dataAs<common::FriendEntry>(); entry != nullptr && *entry) {
            dispatcher().dispatch(FriendViewEvent::SHOW_FRIEND_CHAT, *entry);
            dispatcher().dispatch(FriendViewEvent::EXIT_SEARCH_MODE);
        }
    });
    listen(own, V::EVENT_WHERE.key(), [this](const ioc::Event& e) {
        if (const auto* room = e.dataAs<protocol::RoomItem>()) {
            dispatcher().dispatch(common::PrefabEvent::REMOVE, std::string(VM::FriendPrefab));
            dispatcher().dispatch(common::RoomEvent::FORWARD_JOIN, *room);
        }
    });
    listen(own, V::EVENT_GIVE.key(), [this](const ioc::Event& e) {
        if (const auto* user = e.dataAs<protocol::UserItem>()) {
            dispatcher().dispatch(common::ProfileEvent::BANK_GIVE, *user);
        }
    });
    listen(own, V::CLICK_GIFT_EVENT.key(), [this](const ioc::Event& e) {
        const auto* user = e.dataAs<protocol::UserItem>();
        if (user == nullptr) {
            return;
        }
        log::info("MobileSearchUserDetailMediator:: SHOW_GIFT_SHOP " + user->UserName.value_or(""));
        dispatcher().dispatch(
            common::ProfileEvent::SHOW_GIFT_SHOP,
            friend_card::GiftRecipient(*user, contextModel.get(), friend_card::Presence::Listed));
        dispatcher().dispatch(common::PrefabEvent::REMOVE, std::string(VM::FriendPrefab));
    });
    listen(own, V::CLICK_PROFILE_EVENT.key(), [this] {
        dispatcher().dispatch(common::UserEvent::SHOW_USER_INFO.key());
        dispatcher().dispatch(common::PrefabEvent::REMOVE, std::string(VM::FriendPrefab));
    });
    listen(own, V::CLICK_CHECK_COIN_EVENT.key(), [this] {
        if (shown() && shown()->UserKey) {
            log::info("OnCheckCoin:: " + shown()->UserName.value_or(""));
            dispatcher().dispatch(common::UserEvent::SHOW_USER_COIN, *shown()->UserKey);
        }
    });
    listen(own, V::EVENT_KICK_USER.key(), [this] { kick(protocol::KickTypeCode::Username); });
    listen(own, V::EVENT_KICK_IP.key(), [this] { kick(protocol::KickTypeCode::Ipaddress); });
    // A click on a search result arrives here too, since the list mediator dispatches this key
    // with the chosen user, so an open card can switch to another user.
    listen(dispatcher(), FriendViewEvent::Friend_User_Info.key(), [this](const ioc::Event& e) {
        if (const auto* user = e.dataAs<protocol::UserItem>()) {
            view().ViewUpdate(*user);
        }
    });
    listen(dispatcher(), FriendListModel::UPDATE.key(),
           [this](const ioc::Event& e) { onListUpdate(e); });
    // Init raises the cover and writes the placeholder text; ViewUpdate lifts and overwrites them.
    // Swapped, the forwarded user would stay behind the cover.
    v.Init();
    if (const auto& forwarded = forwardUserModel->UserItem()) {
        v.ViewUpdate(*forwarded);
    }
    log::info("MobileSearchUserDetailMediator::OnRegister " +
              std::string(fsm::enumName(FSM->States().state())));
}

void MobileSearchUserDetailMediator::onRemove() {
    log::info("MobileSearchUserDetailMediator::OnRemove");
}

// Accepts two payloads, an entry or a user key. With "u7" on the card, an entry whose OtherUserKey
// is "u9" changes nothing, an entry for "u7" redraws the card with that entry's user data, and the
// plain text "u7" redraws it with the data already held.
void MobileSearchUserDetailMediator::onListUpdate(const ioc::Event& event) {
    const auto& user = shown();
    const std::string key = user ? user->UserKey.value_or("") : std::string();
    if (key.empty()) {
        return;
    }
    if (const auto* entry = event.dataAs<common::FriendEntry>(); entry != nullptr && *entry) {
        if ((*entry)->OtherUserKey() == key) {
            if (const auto other = (*entry)->OtherUserItem()) {
                view().ViewUpdate(*other);
            }
        }
        return;
    }
    if (const auto* text = event.dataAs<std::string>(); text != nullptr && *text == key) {
        // The argument is the view's own currentUserItem, so ViewUpdate assigns it to itself; the
        // gain is that room, roles and relation are worked out again.
        view().ViewUpdate(*user);
    }
}

void MobileSearchUserDetailMediator::confirm(std::string_view type) {
    if (!shown()) {
        log::warning("MobileSearchUserDetailMediator:: no user to confirm");
        return;
    }
    // User and type are stored before the prefab is requested, so they are in place when that
    // dispatch is handled.
    confirmModel->UserItem(shown());
    confirmModel->ConfirmType(std::string(type));
    dispatcher().dispatch(common::PrefabEvent::ADD, std::string(VM::FriendConfirmPrefab));
}

void MobileSearchUserDetailMediator::kick(protocol::KickTypeCode type) {
    // Only a shown kick button raises this; the server checks the rights.
    if (!shown() || !shown()->UserKey) {
        log::warning("MobileSearchUserDetailMediator:: no user to kick");
        return;
    }
    // The item names the user by key alone; the two kick buttons differ only in the type.
    protocol::KickItem item;
    item.UserKey = shown()->UserKey;
    item.KickType = type;
    dispatcher().dispatch(common::SecurityEvent::KICK_USER, item);
}

}  // namespace quorva::social
