/*
 * Binds the forward-join event to its command inside a callback, so the binding goes into the
 * command binder of the context that is passed in.
 */
#include "common/rooms/RoomBindings.h"

#include "common/context/ModuleContext.h"
#include "common/rooms/ForwardJoinRoomCommand.h"
#include "common/rooms/RoomEvent.h"

namespace quorva::common {

void InstallRoomBindings(ClientSetup& setup) {
    setup.bind(ModulePoint::ForwardJoinRoom, "common/rooms", [](ModuleContext& context) {
        context.commandBinder().bind<ForwardJoinRoomCommand>(RoomEvent::FORWARD_JOIN);
    });
}

}  // namespace quorva::common
