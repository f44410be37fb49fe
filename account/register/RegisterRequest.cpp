/*
 * Gives the registration handlers a common start for requests and a common way to read a reply's
 * text.
 */
#include "account/register/RegisterRequest.h"

#include "platform/net/Value.h"
#include "protocol/shared/ParameterKey.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::account {

protocol::RequestBuilder RegisterRequest::start(protocol::ClientOperationCode code) {
    protocol::RequestBuilder builder(code);
    builder.serverType(protocol::ServerTypeCode::Proxy, protocol::KindWidth::U8)
        .put(protocol::ParameterKey::ModuleName, std::string(MODULE_KEY));
    return builder;
}

// An absent message becomes an empty string, so callers can pass it on unchecked.
std::string RegisterRequest::debugText(const protocol::Response& reply) {
    return reply.DebugMessage().value_or(std::string());
}

}  // namespace quorva::account
