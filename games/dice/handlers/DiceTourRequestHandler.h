#pragma once

#include <string_view>

#include "games/dice/handlers/DiceHandler.h"

namespace quorva::games::dice {

// A tournament host request of keys 0 and 64 only; its reply is logged
// whatever its code (the outcome arrives as event 180).
template <protocol::DiceOperationCode Code>
class DiceTourRequestHandler : public DiceHandler {
  public:
    void Execute() override {
        const auto name = protocol::codeName(Code);
        if (const auto* reply = response()) {
            logReply(name, *reply);
            return;
        }
        if (serverEvent() != nullptr) {
            return;
        }
        log::info(std::string(name) + ":: request");
        send(diceRequest(Code).build());
    }
};

}  // namespace quorva::games::dice
