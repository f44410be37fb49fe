/*
 * Connects the user card to the rest of the room through currentRoomUserInfo, the shared record of
 * whose card is open. onRegister copies that user into the view and attaches the listeners; the
 * friend, give, gift and kick handlers read the record again at the press, so they act on the
 * latest update. Closing only asks for the prefab's removal, and onRemove then ends what
 * onRegister announced.
 */
#include "common/room_views/users/RoomUserInfoMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "common/crosscontext/ProfileEvents.h"
#include "common/gifts/GiftInGameEvent.h"
#include "common/rooms/RoomUserListModel.h"
#include "common/views/ViewModel.h"
#include "platform/log/Log.h"

namespace quorva::common {

void RoomUserInfoMediator::inject(ioc::Injector& injector) {
    currentRoomUserInfo = injector.get<ICurrentRoomUserInfo>();
    mainUserModel = injector.tryGet<IMainUserModel>();
    roomSoundModel = injector.tryGet<ISoundModel>();
    configModel = injector.tryGet<IConfigModel>();
}

// Returns a copy, which stays valid after the record is cleared. With nobody set it is an empty
// user without a key.
protocol::UserItem RoomUserInfoMediator::current() const {
    const auto& user = currentRoomUserInfo->CurrentUserItem();
    return user ? *user : protocol::UserItem{};
}

void RoomUserInfoMediator::close() {
    dispatcher().dispatch(PrefabEvent::REMOVE, std::string(GameViewModel::RoomUserInfoPrefab));
}

// Only sends the request; the card stays open afterwards.
void RoomUserInfoMediator::kick(protocol::KickTypeCode type) {
    dispatcher().dispatch(SecurityEvent::KICK_USER, protocol::KickItem{current().UserKey, type});
}

void RoomUserInfoMediator::onRegister() {
    using V = RoomUserInfoView;
    auto& v = view();
    if (!currentRoomUserInfo->CurrentUserItem()) {
        log::warning("RoomUserInfoMediator:: no current room user; the card closes");
        // The close goes through the view's invoke with a delay of 0 instead of being dispatched
        // directly during registration. opened_ stays false on this path, so onRemove sends no
        // GiftPanelClose for a panel that was never announced.
        v.invoke([this] { close(); }, 0);
        return;
    }
    opened_ = true;
    // Init draws from these fields at once, so they have to be filled before it.
    v.otherUserItem = current();
    v.mainUserModel = mainUserModel;
    v.roomSoundModel = roomSoundModel;
    v.configModel = configModel;
    v.Init();
    auto& own = v.viewDispatcher();
    listen(own, V::CLICK_CLOSE_EVENT, [this] {
        currentRoomUserInfo->CurrentUserItem(std::nullopt);
        close();
    });
    listen(own, V::CLICK_FRIEND_EVENT, [this] {
        // The request goes out before the record is cleared, because current() would give an empty
        // user afterwards.
        dispatcher().dispatch(ProfileEvent::FORWARD_FRIEND_INFO, current());
        currentRoomUserInfo->CurrentUserItem(std::nullopt);
        close();
    });
    listen(own, V::CLICK_GIVE_EVENT, [this] {
        dispatcher().dispatch(ProfileEvent::BANK_GIVE, current());
        close();
    });
    listen(own, V::CLICK_GIFT_EVENT, [this] {
        const protocol::UserItem user = current();
        GiftUserItem gift;
        gift.UserKey = user.UserKey;
        gift.UserName = user.UserName;
        gift.UserMessage = user.UserMessage;
        // A user without a picture or gender item passes on an empty optional, not an empty
        // string.
        gift.AvatarKey = user.AvatarItem ? user.AvatarItem->AvatarUrl : std::nullopt;
        gift.GenderKey = user.GenderTypeItem ? user.GenderTypeItem->Slug : std::nullopt;
        gift.isLogin = user.isLogin;
        gift.isSameRoom = true;
        dispatcher().dispatch(ProfileEvent::SHOW_GIFT_SHOP, gift);
        close();
        dispatcher().dispatch(PrefabEvent::REMOVE,
                              std::string(GameViewModel::UserListAndChatPrefab));
    });
    listen(own, V::CLICK_KICK_USER_EVENT, [this] { kick(protocol::KickTypeCode::Username); });
    listen(own, V::CLICK_KICK_IP_EVENT, [this] { kick(protocol::KickTypeCode::Ipaddress); });
    listen(dispatcher(), RoomUserListModel::ROOM_USER_UPDATE.key(), [this](const ioc::Event& e) {
        if (const auto* user = e.dataAs<protocol::UserItem>()) {
            onUserUpdate(*user);
        } else {
            log::warning("RoomUserInfoMediator:: room_user_update without a user");
        }
    });
    dispatcher().dispatch(GiftInGameEvent::GiftPanelOpen);
}

void RoomUserInfoMediator::onUserUpdate(const protocol::UserItem& user) {
    const auto& shown = currentRoomUserInfo->CurrentUserItem();
    // Updates arrive for anyone in the room, so others are dropped here. The test for a missing
    // key is needed because two empty optionals compare equal, and a keyless update would
    // otherwise match a keyless shown user.
    if (!shown || !user.UserKey || shown->UserKey != user.UserKey) {
        return;
    }
    currentRoomUserInfo->CurrentUserItem(user);
    // RoomUserUpdate reads the view's copy, so that is replaced first.
    view().otherUserItem = user;
    view().RoomUserUpdate();
}

void RoomUserInfoMediator::onRemove() {
    if (opened_) {
        dispatcher().dispatch(GiftInGameEvent::GiftPanelClose);
    }
}

}  // namespace quorva::common
