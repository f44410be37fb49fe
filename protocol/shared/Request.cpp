/*
 * Builds a request from its code, optional sub-code and parameter table, which passes through
 * parametersOrEmpty first.
 */
#include "protocol/shared/Request.h"

namespace quorva::protocol {

Request::Request(std::uint8_t code, std::optional<std::int32_t> subCode,
                 SharedParameters parameters)
    : _code(code), _subCode(subCode), _parameters(parametersOrEmpty(std::move(parameters))) {}

}  // namespace quorva::protocol
