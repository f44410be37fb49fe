/*
 * Feeds the title bar with the injected room and then with each room update, and turns its close
 * click into a DESTROY event.
 */
#include "common/room_views/screens/RoomMobileLeaveMediator.h"

#include "common/context/EventNames.h"
#include "common/rooms/RoomEvent.h"
#include "platform/log/Log.h"

namespace quorva::common {

void RoomMobileLeaveMediator::inject(ioc::Injector& injector) {
    roomItem = injector.tryGet<protocol::RoomItem>();
    soundModel = injector.tryGet<ISoundModel>();
    RSM = injector.tryGet<IRoomStateMachine>();
}

void RoomMobileLeaveMediator::onRegister() {
    auto& v = view();
    if (roomItem) {
        v.roomItem = *roomItem;
    }
    v.soundModel = soundModel;
    listen(v.viewDispatcher(), RoomMobileLeaveView::CLOSE_BUTTON_CLICK, [this] {
        // The state machine serves the log line alone; without one, the state is left blank.
        log::info("RoomMobileLeaveMediator::Close :: " +
                  (RSM ? fsm::describe(RSM->States().state()) : std::string()));
        dispatcher().dispatch(QRContextEvent::DESTROY);
    });
    listen(dispatcher(), RoomEvent::ROOM_UPDATE, [this](const protocol::RoomItem& room) {
        view().roomItem = room;
        view().UpdateView();
    });
    // Init draws from the view's roomItem, so it has to follow the copy above.
    v.Init();
}

}  // namespace quorva::common
