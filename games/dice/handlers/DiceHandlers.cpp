#include "games/dice/handlers/DiceHandlers.h"

#include <cstdint>

#include "games/dice/handlers/DiceStatusHandler.h"
#include "games/dice/handlers/DiceUserHandler.h"
#include "protocol/dice/DiceCodes.h"

namespace quorva::games::dice {
namespace {

template <class E>
std::int32_t key(E code) {
    return static_cast<std::int32_t>(code);
}

}  // namespace

void bindDiceHandlers(ioc::CommandBinder& binder) {
    using Op = protocol::DiceOperationCode;
    binder.bind<DiceUserHandler>(key(Op::UserStatus));
    binder.bind<DiceStatusHandler>(key(Op::Status));
}

}  // namespace quorva::games::dice
