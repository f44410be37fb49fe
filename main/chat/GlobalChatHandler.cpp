/*
 * One command serves both directions of the public chat, and Execute tells them apart by what
 * started it. A reply from the server is handled first, a server event is ignored, and anything
 * else is taken as a request to send a ChatItem.
 */
#include "main/chat/GlobalChatHandler.h"

#include "common/context/EventNames.h"
#include "platform/log/Log.h"
#include "platform/net/Value.h"
#include "protocol/shared/ChatItem.h"
#include "protocol/shared/RequestBuilder.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::main {

void GlobalChatHandler::Execute() {
    if (const auto* reply = response()) {
        log::info("GlobalChatHandler response " + std::to_string(reply->ReturnCode()));
        if (reply->ReturnCode() != protocol::RETURN_OK) {
            // A refused line is shown as a quick message, with an empty text if the server gave
            // none.
            dispatcher().dispatch(common::MessageEvent::QUICK_MESSAGE,
                                  reply->DebugMessage().value_or(std::string()));
        }
        return;
    }
    // Must precede the ChatItem check, or a server event would be treated as a line to send.
    if (serverEvent() != nullptr) {
        return;
    }
    const auto* line = event().dataAs<protocol::ChatItem>();
    if (line == nullptr) {
        log::error("GlobalChatHandler:: needs a ChatItem");
        return;
    }
    log::info("GlobalChatHandler:: send");
    protocol::RequestBuilder builder(protocol::ClientOperationCode::PublicChat);
    send(builder.put(protocol::ParameterKey::ModuleName, std::string("MainModule"))
             .putJson(protocol::ParameterKey::ChatItem, *line)
             .build());
}

}  // namespace quorva::main
