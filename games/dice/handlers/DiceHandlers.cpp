#include "games/dice/handlers/DiceHandlers.h"

#include <cstdint>

#include "games/dice/handlers/DiceBetHandler.h"
#include "games/dice/handlers/DiceBuyInHandler.h"
#include "games/dice/handlers/DiceDealHandler.h"
#include "games/dice/handlers/DiceMoveHandler.h"
#include "games/dice/handlers/DiceStatusHandler.h"
#include "games/dice/handlers/DiceTourInitializeHandler.h"
#include "games/dice/handlers/DiceTourRegistrationDisableHandler.h"
#include "games/dice/handlers/DiceTourRegistrationEnableHandler.h"
#include "games/dice/handlers/DiceTourResetHandler.h"
#include "games/dice/handlers/DiceTourStartHandler.h"
#include "games/dice/handlers/DiceTourStopHandler.h"
#include "games/dice/handlers/DiceTourUserListHandler.h"
#include "games/dice/handlers/DiceTourUserRegisterHandler.h"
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
    using Room = protocol::RoomOperationCode;
    binder.bind<DiceBuyInHandler>(key(Room::RoomBuyIn));
    binder.bind<DiceUserHandler>(key(Op::UserStatus));
    binder.bind<DiceStatusHandler>(key(Op::Status));
    binder.bind<DiceBetHandler>(key(Op::Bet));
    binder.bind<DiceMoveHandler>(key(Op::Move));
    binder.bind<DiceDealHandler>(key(Op::Deal));
    binder.bind<DiceTourInitializeHandler>(key(Op::TourInitialize));
    binder.bind<DiceTourStartHandler>(key(Op::TourStart));
    binder.bind<DiceTourStopHandler>(key(Op::TourStop));
    binder.bind<DiceTourResetHandler>(key(Op::TourReset));
    binder.bind<DiceTourUserRegisterHandler>(key(Op::TourUserRegister));
    binder.bind<DiceTourRegistrationEnableHandler>(key(Op::TourRegistrationEnable));
    binder.bind<DiceTourRegistrationDisableHandler>(key(Op::TourRegistrationDisable));
    binder.bind<DiceTourUserListHandler>(key(Op::TourUserList));
}

}  // namespace quorva::games::dice
