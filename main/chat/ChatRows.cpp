#include "main/chat/ChatRows.h"

#include "common/context/ClientSetup.h"
#include "common/context/ModuleContext.h"
#include "common/crosscontext/MainPoint.h"
#include "common/rooms/RoomModuleContext.h"
#include "main/chat/GlobalChatHandler.h"
#include "main/chat/ServerNoticeHandlers.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::main {
namespace {

constexpr std::int32_t key(protocol::ClientOperationCode code) {
    return static_cast<std::int32_t>(code);
}

}  // namespace

void InstallChatRows(common::ClientSetup& setup) {
    using Op = protocol::ClientOperationCode;
    setup.bind(common::MainPoint::Handlers, "main/chat", [](common::ModuleContext& context) {
        auto& c = context.commandBinder();
        c.bind<SubServerDisconnectedEventHandler>(key(Op::SubServerDisconnected));
        c.bind<MessageEventHandler>(key(Op::Message));
        c.bind<GlobalChatHandler>(key(Op::PublicChat));
        c.bind<GlobalChatEventHandler>(GlobalChatEventHandler::CODE);
        c.bind<InviteGlobalEventHandler>(InviteGlobalEventHandler::CODE);
    });
    // The global chat reaches the player inside a room too.
    setup.bind(common::RoomPoint::Handlers, "main/chat", [](common::ModuleContext& context) {
        context.commandBinder().bind<GlobalChatHandler>(key(Op::PublicChat));
    });
}

}  // namespace quorva::main
