#pragma once

#include "common/context/ClientSetup.h"

namespace quorva::common {

// The steps of the main context's binding order that the subsystems fill
// through the client setup.
struct MainPoint {
    // Models shared across contexts that a subsystem owns, after the main
    // context's own injections and before any screen injects them.
    static constexpr BindingPoint SharedModels{"main.shared_models"};
    // Server handlers after the main context's own (the chat and server notices).
    static constexpr BindingPoint Handlers{"main.handlers"};
    // The lobby's views and mediators, after the loading screen's.
    static constexpr BindingPoint Mediations{"main.mediations"};
};

}  // namespace quorva::common
