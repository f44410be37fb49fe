/*
 * Envelope for a message pushed by the server: it keeps the code, optional server kind and shared
 * parameter table, and returns them through IMessage with the type fixed as Async.
 */
#pragma once

#include "protocol/shared/IMessage.h"

namespace quorva::protocol {

// A message the server pushes on its own.
class Event : public IMessage {
  public:
    Event(std::uint8_t code, std::optional<std::int32_t> subCode, SharedParameters parameters);

    MessageType Type() const override { return MessageType::Async; }
    std::uint8_t Code() const override { return _code; }
    std::optional<std::int32_t> SubCode() const override { return _subCode; }
    const SharedParameters& Parameters() const override { return _parameters; }

  private:
    std::uint8_t _code;
    std::optional<std::int32_t> _subCode;
    SharedParameters _parameters;
};

}  // namespace quorva::protocol
