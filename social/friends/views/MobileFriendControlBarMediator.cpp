/*
 * Turns the clicks raised on the bar view's own dispatcher into events on the shared dispatcher.
 * onRegister hands the view its entry and models, binds the listeners and then runs the view's
 * Init, which draws at once. Gift, unfriend and block read the user from the current-friend model
 * at click time, while detail, follow and give forward what the click event carries. Unfriend and
 * block change no relationship here: they fill the confirm model and open the dialog.
 */
#include "social/friends/views/MobileFriendControlBarMediator.h"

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

using V = MobileFriendControlBarView;
using VM = FriendViewModel;

std::string MobileFriendControlBarMediator::state() const {
    return std::string(fsm::enumName(FSM->States().state()));
}

void MobileFriendControlBarMediator::onRegister() {
    // The fields are filled before Init because Init ends in UpdateView, which reads them.
    // soundModel, contextModel and configModel may be null, as inject gets them with tryGet.
    auto& v = view();
    v.FriendItemS = currentFriendModel->FriendItem();
    v.soundModel = soundModel;
    v.ImageConfig = configModel ? configModel->ImageConfig() : nullptr;
    v.contextModel = contextModel;
    v.configModel = configModel;
    auto& own = v.viewDispatcher();
    listen(own, V::CLICK_DETAIL_EVENT.key(), [this](const ioc::Event& e) {
        // Data of another type becomes an empty entry, and the detail event still goes out with
        // it.
        const auto* entry = e.dataAs<common::FriendEntry>();
        dispatcher().dispatch(FriendViewEvent::SHOW_FRIEND_DETAIL,
                              entry != nullptr ? *entry : common::FriendEntry{});
    });
    listen(own, V::CLICK_WHERE_EVENT.key(), [this](const ioc::Event& e) {
        if (const auto* room = e.dataAs<protocol::RoomItem>()) {
            dispatcher().dispatch(common::PrefabEvent::REMOVE, std::string(VM::FriendPrefab));
            dispatcher().dispatch(common::RoomEvent::FORWARD_JOIN, *room);
        }
    });
    listen(own, V::CLICK_GIVE_EVENT.key(), [this](const ioc::Event& e) {
        if (const auto* user = e.dataAs<protocol::UserItem>()) {
            dispatcher().dispatch(common::ProfileEvent::BANK_GIVE, *user);
        }
    });
    listen(own, V::CLICK_GIFT_EVENT.key(), [this] {
        // The user comes from the current-friend model, not from the event. With no entry or no
        // user the window stays open and nothing is dispatched.
        const auto& entry = currentFriendModel->FriendItem();
        const auto other = entry ? entry->OtherUserItem() : std::nullopt;
        if (!other) {
            log::warning("MobileFriendControlBarMediator:: no user for a gift");
            return;
        }
        log::info("MobileFriendControlBarMediator:: SHOW_GIFT_SHOP " +
                  other->UserName.value_or(""));
        dispatcher().dispatch(common::ProfileEvent::SHOW_GIFT_SHOP,
                              friend_card::GiftRecipient(*other, contextModel.get()));
        dispatcher().dispatch(common::PrefabEvent::REMOVE, std::string(VM::FriendPrefab));
    });
    listen(own, V::CLICK_UN_FRIEND_EVENT.key(), [this] { confirm(ConfirmType::UnFriend); });
    listen(own, V::CLICK_BLOCK_FRIEND_EVENT.key(), [this] { confirm(ConfirmType::Block); });
    listen(dispatcher(), FriendListModel::UPDATE_FRIEND_ITEM.key(), [this](const ioc::Event& e) {
        const auto* entry = e.dataAs<common::FriendEntry>();
        // The null checks stand before the key comparison, which dereferences both entries. An
        // update about another user leaves the bar alone.
        const auto& shown = view().FriendItemS;
        if (entry != nullptr && *entry && shown &&
            (*entry)->OtherUserKey() == shown->OtherUserKey()) {
            view().UpdateView();
        }
    });
    listen(dispatcher(), FriendViewEvent::SHOW_FRIEND_DETAIL.key(), [] {});
    v.Init();
    log::info("MobileFriendControlBarMediator::OnRegister " + state());
}

void MobileFriendControlBarMediator::onRemove() {
    log::info("MobileFriendControlBarMediator::OnRemove " + state());
}

void MobileFriendControlBarMediator::confirm(std::string_view type) {
    const auto& entry = currentFriendModel->FriendItem();
    const auto other = entry ? entry->OtherUserItem() : std::nullopt;
    if (!other) {
        log::warning("MobileFriendControlBarMediator:: no entry to confirm");
        return;
    }
    // Both values go into the model before ADD, so that a dialog reading them on start finds this
    // user and this type, not those of an earlier question.
    confirmModel->UserItem(other);
    confirmModel->ConfirmType(std::string(type));
    dispatcher().dispatch(common::PrefabEvent::ADD, std::string(VM::FriendConfirmPrefab));
}

}  // namespace quorva::social
