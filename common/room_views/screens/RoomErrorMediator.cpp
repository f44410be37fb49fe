/*
 * Hands the room's stored error text to the dialog and handles its close event. The models are
 * optional: with no stored error the dialog opens with an empty text. The sound model goes into
 * the view before ShowErrorMessage(), which plays through it.
 */
#include "common/room_views/screens/RoomErrorMediator.h"

#include "common/context/EventNames.h"
#include "common/views/ViewModel.h"
#include "platform/log/Log.h"

namespace quorva::common {

void RoomErrorMediator::inject(ioc::Injector& injector) {
    gameViewModel = injector.tryGet<IViewModel>();
    roomErrorModel = injector.tryGet<IRoomErrorModel>();
    roomSoundModel = injector.tryGet<ISoundModel>();
    roomStateMachine = injector.tryGet<IRoomStateMachine>();
}

void RoomErrorMediator::onRegister() {
    const std::string text =
        roomErrorModel && roomErrorModel->ErrorMsg() ? *roomErrorModel->ErrorMsg() : std::string();
    log::info("RoomErrorMediator OnRegister" + text);
    view().roomSoundModel = roomSoundModel;
    view().Init();
    view().ShowErrorMessage(text);
    listen(view().viewDispatcher(), RoomErrorView::CLICK_CLOSE, [this] {
        const protocol::PrefabItem* item =
            gameViewModel ? gameViewModel->PrefabItem(std::string(GameViewModel::RoomErrorPrefab))
                          : nullptr;
        // Removes the dialog by the name in the view model's item when there is one, otherwise by
        // the RoomErrorPrefab key itself.
        dispatcher().dispatch(
            PrefabEvent::REMOVE,
            item && item->Name ? *item->Name : std::string(GameViewModel::RoomErrorPrefab));
        // Without a state machine, closing only removes the dialog.
        if (roomStateMachine && roomStateMachine->States().isInState(RoomStates::room_error)) {
            dispatcher().dispatch(QRContextEvent::DESTROY);
        }
    });
}

}  // namespace quorva::common
