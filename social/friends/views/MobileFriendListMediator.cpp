/*
 * Keeps the friend list view in step with the friend, current-friend and notification models, and
 * routes its clicks onward. Model events on the shared dispatcher each call one refresh method of
 * the view, so a single changed entry need not redraw the whole list. Clicks come from the view's
 * own dispatcher and open the chat, the detail card or the deny-all dialog. The notification model
 * is told that the list is showing from the end of onRegister until onRemove.
 */
#include "social/friends/views/MobileFriendListMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "platform/log/Log.h"
#include "social/friends/ConfirmType.h"
#include "social/friends/models/CurrentFriendModel.h"
#include "social/friends/models/FriendListModel.h"
#include "social/friends/models/FriendNotificationModel.h"
#include "social/friends/models/FriendViewModel.h"
#include "social/friends/views/FriendViewEvent.h"

namespace quorva::social {
namespace {

using V = MobileFriendListView;
using E = common::FriendEntry;

// The entry an event carries; none for data of another type.
E entryOf(const ioc::Event& e) {
    // dataAs gives null for another type; the result is then an empty entry, which the view's
    // methods receive as it is.
    const auto* entry = e.dataAs<E>();
    return entry != nullptr ? *entry : E{};
}

}  // namespace

std::string MobileFriendListMediator::state() const {
    return std::string(fsm::enumName(FSM->States().state()));
}

void MobileFriendListMediator::onRegister() {
    auto& v = view();
    // The view is given its models before Init runs. The image config may be null when there is no
    // ConfigModel.
    v.ImageConfigItem = ConfigModel ? ConfigModel->ImageConfig() : nullptr;
    v.FriendListModel = FriendsModel;
    v.friendNotiModel = friendNotiModel;
    v.currentFriendModel = currentFriendModel;
    v.soundModel = soundModel;
    listen(v.viewDispatcher(), V::CELL_CLICK_EVENT, [this](const E& e) { OnCellClick(e); });
    // An avatar click goes to the detail card whatever the relation, unlike a click on the cell,
    // which OnCellClick routes by status.
    listen(v.viewDispatcher(), V::CELL_AVATAR_CLICK_EVENT,
           [this](const E& e) { dispatcher().dispatch(FriendViewEvent::SHOW_FRIEND_DETAIL, e); });
    listen(v.viewDispatcher(), V::CLICK_DENY_ALL_FRIEND_EVENT, [this] { OnDenyAllClick(); });
    auto& d = dispatcher();
    listen(d, FriendListModel::UPDATE.key(), [this](const ioc::Event&) { view().UpdateView(); });
    listen(d, CurrentFriendModel::UPDATE.key(),
           [this](const ioc::Event& e) { view().HighLightCurrentFriend(entryOf(e)); });
    listen(d, FriendListModel::UPDATE_LAST_MESSAGE.key(),
           [this](const ioc::Event& e) { view().UpdateLastMessage(entryOf(e)); });
    listen(d, FriendListModel::UPDATE_FRIEND_ITEM.key(),
           [this](const ioc::Event& e) { view().UpdateFriendData(entryOf(e)); });
    listen(d, FriendNotificationModel::TAB_FRIEND_NOTI_EVENT,
           [this] { view().ShowTabFriendNoti(); });
    listen(d, FriendNotificationModel::TAB_PENDING_NOTI_EVENT,
           [this] { view().ShowTabPendingNoti(); });
    listen(d, FriendNotificationModel::TAB_BLOCK_NOTI_EVENT, [this] { view().ShowTabBlockNoti(); });
    log::info("MobileFriendListMediator:: Current State: " + state());
    v.Init();
    // Set only after Init, so the view is prepared and listening before the model learns that it
    // is shown. onRemove has to clear it again, or the model would go on counting the list as
    // visible.
    friendNotiModel->isShowFriendView(true);
}

void MobileFriendListMediator::onRemove() {
    friendNotiModel->isShowFriendView(false);
}

void MobileFriendListMediator::OnCellClick(const E& entry) {
    // Checked first because the log line and the choice below both dereference the entry.
    if (!entry) {
        return;
    }
    log::info("MobileFriendListMediator::OnCellClick:: Current State: " + state() + " " +
              std::to_string(static_cast<int>(entry->Status())));
    // An accepted friend opens the chat. An entry in any other status, such as a request still
    // pending, opens the detail card, where it can be answered.
    dispatcher().dispatch(entry->IsAccepted() ? FriendViewEvent::SHOW_FRIEND_CHAT
                                              : FriendViewEvent::SHOW_FRIEND_DETAIL,
                          entry);
}

void MobileFriendListMediator::OnDenyAllClick() {
    // The user is cleared because this question concerns no single friend; otherwise one left from
    // an earlier unfriend or block would remain in the model. Both values are set before the
    // dialog is added.
    confirmModel->UserItem(std::nullopt);
    confirmModel->ConfirmType(std::string(ConfirmType::DenyAll));
    dispatcher().dispatch(common::PrefabEvent::ADD,
                          std::string(FriendViewModel::FriendConfirmPrefab));
}

}  // namespace quorva::social
