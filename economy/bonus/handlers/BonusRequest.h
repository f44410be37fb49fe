#pragma once

#include <string>
#include <string_view>

#include "platform/net/Value.h"
#include "protocol/shared/RequestBuilder.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::economy {

// The bonus module's key: parameter 42 of its requests, the id of its context.
inline constexpr std::string_view BONUS_MODULE = "BonusModule";

// A bonus request: 0 = the byte 1, 42 = "BonusModule".
inline protocol::RequestBuilder bonusRequest(protocol::ClientOperationCode code) {
    protocol::RequestBuilder builder(code);
    builder.serverType(protocol::ServerTypeCode::Proxy, protocol::KindWidth::U8)
        .put(protocol::ParameterKey::ModuleName, std::string(BONUS_MODULE));
    return builder;
}

}  // namespace quorva::economy
