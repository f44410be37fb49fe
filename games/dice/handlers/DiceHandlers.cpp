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
#include "games/dice/handlers/events/DiceBetEventHandler.h"
#include "games/dice/handlers/events/DiceCalculationEventHandler.h"
#include "games/dice/handlers/events/DiceDealEventHandler.h"
#include "games/dice/handlers/events/DiceDealerUpdateEventHandler.h"
#include "games/dice/handlers/events/DiceDraw1EventHandler.h"
#include "games/dice/handlers/events/DiceDraw2EventHandler.h"
#include "games/dice/handlers/events/DiceDraw3EventHandler.h"
#include "games/dice/handlers/events/DiceDrawDoneEventHandler.h"
#include "games/dice/handlers/events/DiceMoveEventHandler.h"
#include "games/dice/handlers/events/DicePlayEventHandler.h"
#include "games/dice/handlers/events/DiceProgressiveEventHandler.h"
#include "games/dice/handlers/events/DiceStopEventHandler.h"
#include "games/dice/handlers/events/DiceTourDataEventHandler.h"
#include "games/dice/handlers/events/DiceUserWinEventHandler.h"
#include "games/dice/handlers/events/DiceWaitForDealerEventHandler.h"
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
    using Ev = protocol::DiceEventCode;
    binder.bind<DiceTourDataEventHandler>(key(Ev::TourDataUpdate));
    binder.bind<DiceProgressiveEventHandler>(key(Ev::ProgressiveUpdate));
    binder.bind<DiceDealerUpdateEventHandler>(key(Ev::DealerUpdate));
    binder.bind<DiceCalculationEventHandler>(key(Ev::State_Calculate));
    binder.bind<DiceDealEventHandler>(key(Ev::State_Deal));
    binder.bind<DiceDraw1EventHandler>(key(Ev::State_Draw1));
    binder.bind<DiceDraw2EventHandler>(key(Ev::State_Draw2));
    binder.bind<DiceDraw3EventHandler>(key(Ev::State_Draw3));
    binder.bind<DiceDrawDoneEventHandler>(key(Ev::State_Draw_Done));
    binder.bind<DicePlayEventHandler>(key(Ev::State_Play));
    binder.bind<DiceStopEventHandler>(key(Ev::State_Stop));
    binder.bind<DiceWaitForDealerEventHandler>(key(Ev::State_Waiting_For_Dealer));
    binder.bind<DiceBetEventHandler>(key(Ev::UserBet));
    binder.bind<DiceMoveEventHandler>(key(Ev::UserMove));
    binder.bind<DiceUserWinEventHandler>(key(Ev::UserWin));
}

}  // namespace quorva::games::dice
