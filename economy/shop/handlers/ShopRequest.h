#pragma once

#include <string>
#include <string_view>

#include "platform/net/Value.h"
#include "protocol/shared/RequestBuilder.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::economy {

// The shop module's key: parameter 42 of its requests, the id of its context.
inline constexpr std::string_view SHOP_MODULE = "ShopModule";
inline constexpr std::string_view NO_ANSWER = "No answer from server.";

// A shop request: 0 = the byte 1, 42 = "ShopModule".
inline protocol::RequestBuilder shopRequest(protocol::ClientOperationCode code) {
    protocol::RequestBuilder builder(code);
    builder.serverType(protocol::ServerTypeCode::Proxy, protocol::KindWidth::U8)
        .put(protocol::ParameterKey::ModuleName, std::string(SHOP_MODULE));
    return builder;
}

}  // namespace quorva::economy
