#pragma once

#include "common/screens/WaitingDeadline.h"

namespace quorva::main {

// The answer deadline of the lobby's user requests that wait behind the main
// context's overlay (a profile, the own profile's change, coins, the
// password): the overlay goes with "No answer from server.". Only those
// requests start it; the road's and the module loads' waits end by themselves.
class UserRequestDeadline final : public common::WaitingDeadline {
  protected:
    bool startsWithEveryWait() const override { return false; }
};

}  // namespace quorva::main
