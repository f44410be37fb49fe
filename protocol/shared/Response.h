/*
 * Carries a server reply behind the IMessage interface, adding a debug message and a return code.
 * The members are set in the constructor and have no setters.
 */
#pragma once

#include <string>

#include "protocol/shared/IMessage.h"

namespace quorva::protocol {

// A server reply to a request. Return code 0 is success.
class Response : public IMessage {
  public:
    // No debug message, return code 0.
    Response(std::uint8_t code, std::optional<std::int32_t> subCode, SharedParameters parameters);
    // The table and the debug message are taken by value and moved in, so a caller can give up its
    // own copies cheaply.
    Response(std::uint8_t code, std::optional<std::int32_t> subCode, SharedParameters parameters,
             std::optional<std::string> debugMessage, std::int16_t returnCode);

    MessageType Type() const override { return MessageType::Response; }
    std::uint8_t Code() const override { return _code; }
    std::optional<std::int32_t> SubCode() const override { return _subCode; }
    // A reference into this response; copy the shared pointer to keep the table after the response
    // is gone.
    const SharedParameters& Parameters() const override { return _parameters; }
    const std::optional<std::string>& DebugMessage() const { return _debugMessage; }
    std::int16_t ReturnCode() const { return _returnCode; }

  private:
    std::uint8_t _code;
    std::optional<std::int32_t> _subCode;
    SharedParameters _parameters;
    std::optional<std::string> _debugMessage;
    std::int16_t _returnCode;
};

}  // namespace quorva::protocol
