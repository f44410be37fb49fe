/*
 * Gives the dialog its room and user model, then turns its update and cancel events into context
 * events.
 */
#include "common/room_views/bottom/RoomSettingMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "common/views/ViewModel.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::common {

void RoomSettingMediator::inject(ioc::Injector& injector) {
    RoomItem = injector.tryGet<protocol::RoomItem>();
    mainUserModel = injector.tryGet<IMainUserModel>();
}

void RoomSettingMediator::onRegister() {
    using V = RoomSettingView;
    auto& v = view();
    // The view gets its own copy; without an injected room it gets a default one, so the dialog
    // opens with default values.
    v.RoomItem = RoomItem ? *RoomItem : protocol::RoomItem{};
    v.mainUserModel = mainUserModel;
    listen(v.viewDispatcher(), V::UPDATE_ROOM_EVENT, [this](const protocol::RoomItem& room) {
        dispatcher().dispatch(ioc::keyOf(protocol::RoomOperationCode::RoomUpdate), room);
        close();
    });
    listen(v.viewDispatcher(), V::CANCEL_ROOM_EVENT, [this] { close(); });
    // Comes last because Init fills the input fields from the room assigned above.
    v.Init();
}

void RoomSettingMediator::close() {
    dispatcher().dispatch(PrefabEvent::REMOVE, std::string(GameViewModel::RoomSettingPrefab));
}

}  // namespace quorva::common
