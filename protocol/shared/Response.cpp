/*
 * Stores the parts of a server reply; the short constructor delegates to the full one, so the
 * parameter table is prepared in one place.
 */
#include "protocol/shared/Response.h"

namespace quorva::protocol {

Response::Response(std::uint8_t code, std::optional<std::int32_t> subCode,
                   SharedParameters parameters)
    : Response(code, subCode, std::move(parameters), std::nullopt, 0) {}

// The table passes through parametersOrEmpty before it is stored, as it does in Request.
Response::Response(std::uint8_t code, std::optional<std::int32_t> subCode,
                   SharedParameters parameters, std::optional<std::string> debugMessage,
                   std::int16_t returnCode)
    : _code(code),
      _subCode(subCode),
      _parameters(parametersOrEmpty(std::move(parameters))),
      _debugMessage(std::move(debugMessage)),
      _returnCode(returnCode) {}

}  // namespace quorva::protocol
