/*
 * Registers binding steps at three points, each adding chat commands to the command binder of the
 * context it is given. The main context gets the whole set, while the room and friends contexts
 * get only GlobalChatHandler, under the same key as in the main one.
 */
#include "main/chat/ChatRows.h"

#include "common/context/ClientSetup.h"
#include "common/context/ModuleContext.h"
#include "common/crosscontext/FriendPoint.h"
#include "common/crosscontext/MainPoint.h"
#include "common/rooms/RoomModuleContext.h"
#include "main/chat/GlobalChatHandler.h"
#include "main/chat/ServerNoticeHandlers.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::main {
void InstallChatRows(common::ClientSetup& setup) {
    using Op = protocol::ClientOperationCode;
    setup.bind(common::MainPoint::Handlers, "main/chat", [](common::ModuleContext& context) {
        auto& c = context.commandBinder();
        c.bind<SubServerDisconnectedEventHandler>(ioc::keyOf(Op::SubServerDisconnected));
        c.bind<MessageEventHandler>(ioc::keyOf(Op::Message));
        c.bind<GlobalChatHandler>(ioc::keyOf(Op::PublicChat));
        // These two are bound by the CODE they declare themselves, the others by a client
        // operation code.
        c.bind<GlobalChatEventHandler>(GlobalChatEventHandler::CODE);
        c.bind<InviteGlobalEventHandler>(InviteGlobalEventHandler::CODE);
    });
    // The global chat reaches the player inside a room too.
    setup.bind(common::RoomPoint::Handlers, "main/chat", [](common::ModuleContext& context) {
        // Only the sending handler is added here; GlobalChatEventHandler is bound at the main
        // point alone.
        context.commandBinder().bind<GlobalChatHandler>(ioc::keyOf(Op::PublicChat));
    });
    // The private chat window sends its public lines through it.
    setup.bind(common::FriendPoint::Handlers, "main/chat", [](common::ModuleContext& context) {
        context.commandBinder().bind<GlobalChatHandler>(ioc::keyOf(Op::PublicChat));
    });
}

}  // namespace quorva::main
