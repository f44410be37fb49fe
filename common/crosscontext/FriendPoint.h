#pragma once

#include "common/context/ClientSetup.h"

namespace quorva::common {

// The steps of the friends context's binding order that other subsystems fill.
struct FriendPoint {
    // Server handlers that other subsystems supply, after the module's own.
    static constexpr BindingPoint Handlers{"friends.handlers"};
};

}  // namespace quorva::common
