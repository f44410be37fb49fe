/*
 * Feeds the list view from the room's user model. An add, remove or update event sorts a fresh
 * copy of the whole list and hands it to the view before the redraw, so nothing is patched row by
 * row. A press arrives on the view's dispatcher and leaves as a profile request on the mediator's
 * own.
 */
#include "common/room_views/users/MobileRoomUserListMediator.h"

#include <algorithm>

#include "common/context/EventNames.h"

namespace quorva::common {

void MobileRoomUserListMediator::inject(ioc::Injector& injector) {
    model = injector.get<IRoomUserListModel>();
    mainUserModel = injector.tryGet<IMainUserModel>();
    soundModel = injector.tryGet<ISoundModel>();
    configModel = injector.tryGet<IConfigModel>();
}

std::vector<protocol::UserItem> MobileRoomUserListMediator::Sorted(
    const std::vector<protocol::UserItem>& users) {
    std::vector<protocol::UserItem> out = users;
    // The sort is stable, so equal values keep the model's order: A 0, B 1, C 0, D 1 becomes B, D,
    // A, C.
    std::stable_sort(out.begin(), out.end(),
                     [](const protocol::UserItem& a, const protocol::UserItem& b) {
                         return a.RaiseDropHand > b.RaiseDropHand;
                     });
    return out;
}

void MobileRoomUserListMediator::resort() {
    view().Users = Sorted(model->Users());
}

void MobileRoomUserListMediator::onRegister() {
    auto& v = view();
    // Users and both models are set before Init, which takes the row count from Users and lets the
    // list ask for rows that read configModel.
    resort();
    v.soundModel = soundModel;
    v.configModel = configModel;
    v.Init();
    listen(v.viewDispatcher(), MobileRoomUserListView::CLICK_CELL_EVENT,
           [this](const protocol::UserItem& user) { OnCellClicked(user); });
    for (const auto* key : {&RoomUserListModel::ROOM_USER_ADD, &RoomUserListModel::ROOM_USER_REMOVE,
                            &RoomUserListModel::ROOM_USER_UPDATE}) {
        listen(dispatcher(), key->key(), [this] {
            resort();
            view().RefreshListView();
        });
    }
}

void MobileRoomUserListMediator::OnCellClicked(const protocol::UserItem& user) {
    const auto me = mainUserModel ? mainUserModel->UserItem() : nullptr;
    const std::string key = user.UserKey.value_or("");
    // The player's own row sends the event without a key; other rows send the user's key, or an
    // empty string if there is none.
    if (me && me->UserKey && *me->UserKey == key) {
        dispatcher().dispatch(UserEvent::SHOW_USER_INFO_BY_KEY);
        return;
    }
    dispatcher().dispatch(UserEvent::SHOW_USER_INFO_BY_KEY, key);
}

}  // namespace quorva::common
