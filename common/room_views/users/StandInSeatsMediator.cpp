/*
 * Keeps the seat table in step with the room's user model and turns a seat press into a dispatched
 * event. An add, remove or update re-seats the whole list instead of patching one seat. A press
 * carries only the user key, so the record is looked up again at that moment.
 */
#include "common/room_views/users/StandInSeatsMediator.h"

#include "common/context/EventNames.h"
#include "common/views/ViewModel.h"

namespace quorva::common {

void StandInSeatsMediator::inject(ioc::Injector& injector) {
    model = injector.get<IRoomUserListModel>();
    currentRoomUserInfo = injector.get<ICurrentRoomUserInfo>();
    // Optional: without it no press counts as the player's own, and the own seat is looked up in
    // the list like the others.
    mainUserModel = injector.tryGet<IMainUserModel>();
}

void StandInSeatsMediator::onRegister() {
    // The first seating happens here, because the listeners below react only to later changes.
    view().Seat(model->Users());
    listen(view().viewDispatcher(), StandInSeatsView::SEAT_CLICK,
           [this](const std::string& key) { OnSeatClick(key); });
    for (const auto* key : {&RoomUserListModel::ROOM_USER_ADD, &RoomUserListModel::ROOM_USER_REMOVE,
                            &RoomUserListModel::ROOM_USER_UPDATE}) {
        listen(dispatcher(), key->key(), [this] { view().Seat(model->Users()); });
    }
}

void StandInSeatsMediator::OnSeatClick(const std::string& userKey) {
    const auto me = mainUserModel ? mainUserModel->UserItem() : nullptr;
    if (me && me->UserKey && *me->UserKey == userKey) {
        dispatcher().dispatch(UserEvent::SHOW_USER_INFO_BY_KEY);
        return;
    }
    const protocol::UserItem* user = model->GetUserItem(userKey);
    if (user == nullptr) {
        dispatcher().dispatch(MessageEvent::QUICK_MESSAGE, std::string(PLAYER_NOT_FOUND));
        return;
    }
    // Stored first, since the dispatch below carries only the prefab's name and not the user.
    currentRoomUserInfo->CurrentUserItem(*user);
    dispatcher().dispatch(PrefabEvent::ADD, std::string(GameViewModel::RoomUserInfoPrefab));
}

}  // namespace quorva::common
