/*
 * Collects parameters in a table the builder owns and moves that table into a Request. The setters
 * return the builder, so calls can be chained before build().
 */
#include "protocol/shared/RequestBuilder.h"

#include "platform/net/Value.h"

namespace quorva::protocol {

RequestBuilder::RequestBuilder(std::uint8_t code)
    : code_(code), parameters_(std::make_shared<net::ParameterTable>()) {}

// The sub-code is kept beside the table and is not written into it.
RequestBuilder& RequestBuilder::subCode(std::int32_t subCode) {
    subCode_ = subCode;
    return *this;
}

RequestBuilder& RequestBuilder::serverType(std::int32_t kind, KindWidth width) {
    const auto key = static_cast<std::uint8_t>(ParameterKey::ServerType);
    // The narrow form keeps the low 8 bits, so a kind must lie within 0 to 255; 300 would go out
    // as 44.
    if (width == KindWidth::U8) {
        parameters_->set(key, net::Value(static_cast<std::uint8_t>(kind)));
    } else {
        parameters_->set(key, net::Value(kind));
    }
    return *this;
}

RequestBuilder& RequestBuilder::serverType(ServerTypeCode kind, KindWidth width) {
    return serverType(static_cast<std::int32_t>(kind), width);
}

RequestBuilder& RequestBuilder::put(std::uint8_t key, net::Value value) {
    parameters_->set(key, std::move(value));
    return *this;
}

RequestBuilder& RequestBuilder::put(ParameterKey key, net::Value value) {
    return put(static_cast<std::uint8_t>(key), std::move(value));
}

RequestBuilder& RequestBuilder::putText(std::uint8_t key, std::string text) {
    return put(key, net::Value(std::move(text)));
}

Request RequestBuilder::build() {
    Request request(code_, subCode_, std::move(parameters_));
    // Moving the pointer out leaves it null and the next put would dereference it, so a new table
    // is made at once. The code and the sub-code stay set for the next request.
    parameters_ = std::make_shared<net::ParameterTable>();
    return request;
}

}  // namespace quorva::protocol
