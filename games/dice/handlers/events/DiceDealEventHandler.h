#pragma once

#include <memory>

#include "games/dice/handlers/events/DiceEventHandler.h"

namespace quorva::games::dice {

// 166: the dealer is settled; a log line only.
class DiceDealEventHandler : public DiceEventHandler {
  public:
  protected:
    void Handle(const protocol::Event& pushed) override;
};

}  // namespace quorva::games::dice
