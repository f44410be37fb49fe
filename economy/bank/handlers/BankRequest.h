#pragma once

#include <string_view>

#include "platform/net/Value.h"
#include "protocol/shared/RequestBuilder.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::economy {

// The bank module's key: parameter 42 of its requests, the id of its context.
inline constexpr std::string_view BANK_MODULE = "BankModule";

// A bank request: 0 = Proxy, 42 = "BankModule", no sub-code.
inline protocol::RequestBuilder bankRequest(protocol::ClientOperationCode code) {
    protocol::RequestBuilder builder(code);
    builder.serverType(protocol::ServerTypeCode::Proxy)
        .put(protocol::ParameterKey::ModuleName, std::string(BANK_MODULE));
    return builder;
}

}  // namespace quorva::economy
