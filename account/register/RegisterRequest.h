#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "protocol/shared/RequestBuilder.h"
#include "protocol/shared/Response.h"

namespace quorva::account {

// What the three registration handlers share: the request's routing keys and
// the reply's text.
struct RegisterRequest {
    static constexpr std::string_view MODULE_KEY = "RegisterModule";
    // The builder with key 0 (the byte 1) and key 42 set.
    static protocol::RequestBuilder start(protocol::ClientOperationCode code);
    static std::string debugText(const protocol::Response& reply);
};

}  // namespace quorva::account
