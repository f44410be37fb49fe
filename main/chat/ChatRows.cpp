#include "main/chat/ChatRows.h"

#include "main/chat/GlobalChatHandler.h"
#include "main/chat/ServerNoticeHandlers.h"
#include "main/context/MainContext.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::main {
namespace {

template <class Handler>
MainContext::RowBinding handler(std::int32_t code) {
    return [code](MainContext& context) { context.commandBinder().bind<Handler>(code); };
}

constexpr std::int32_t key(protocol::ClientOperationCode code) {
    return static_cast<std::int32_t>(code);
}

}  // namespace

void InstallChatRows() {
    using Op = protocol::ClientOperationCode;
    MainContext::SetRow(MainRow::GlobalChatHandler,
                        handler<GlobalChatHandler>(key(Op::PublicChat)));
    MainContext::SetRow(MainRow::GlobalChatEventHandler,
                        handler<GlobalChatEventHandler>(GlobalChatEventHandler::CODE));
    MainContext::SetRow(MainRow::InviteGlobalEventHandler,
                        handler<InviteGlobalEventHandler>(InviteGlobalEventHandler::CODE));
    MainContext::SetRow(MainRow::MessageEventHandler,
                        handler<MessageEventHandler>(key(Op::Message)));
    MainContext::SetRow(MainRow::SubServerDisconnectedEventHandler,
                        handler<SubServerDisconnectedEventHandler>(key(Op::SubServerDisconnected)));
}

}  // namespace quorva::main
