/*
 * Maps the server's numeric codes to handler classes in one table, with keyOf turning each enum
 * value into the binder's key. An operation key works in both directions: a local dispatch makes
 * the handler send the request, and the reply comes back to the same handler, which tells the
 * cases apart by response() and serverEvent(). DiceContext calls this after binding the models,
 * which the handlers take from the injector.
 */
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
void bindDiceHandlers(ioc::CommandBinder& binder) {
    using Op = protocol::DiceOperationCode;
    using Room = protocol::RoomOperationCode;
    // Buying in is an operation of the general room codes, not of the dice codes, hence the second
    // enum. It gets a dice handler because the reply updates the dice credit as well as the bank.
    binder.bind<DiceBuyInHandler>(ioc::keyOf(Room::RoomBuyIn));
    // DiceRoomJoinedStateCommand dispatches this key as its last step, so without this binding a
    // join would not ask for the player's account.
    binder.bind<DiceUserHandler>(ioc::keyOf(Op::UserStatus));
    binder.bind<DiceStatusHandler>(ioc::keyOf(Op::Status));
    binder.bind<DiceBetHandler>(ioc::keyOf(Op::Bet));
    // DiceMoveCommand dispatches this key without a payload once both boxes are chosen; the
    // handler takes them from the user model.
    binder.bind<DiceMoveHandler>(ioc::keyOf(Op::Move));
    binder.bind<DiceDealHandler>(ioc::keyOf(Op::Deal));
    // The tournament operations have one handler per code; opening and closing registration are
    // two separate codes, not one code with a flag.
    binder.bind<DiceTourInitializeHandler>(ioc::keyOf(Op::TourInitialize));
    binder.bind<DiceTourStartHandler>(ioc::keyOf(Op::TourStart));
    binder.bind<DiceTourStopHandler>(ioc::keyOf(Op::TourStop));
    binder.bind<DiceTourResetHandler>(ioc::keyOf(Op::TourReset));
    binder.bind<DiceTourUserRegisterHandler>(ioc::keyOf(Op::TourUserRegister));
    binder.bind<DiceTourRegistrationEnableHandler>(ioc::keyOf(Op::TourRegistrationEnable));
    binder.bind<DiceTourRegistrationDisableHandler>(ioc::keyOf(Op::TourRegistrationDisable));
    binder.bind<DiceTourUserListHandler>(ioc::keyOf(Op::TourUserList));
    using Ev = protocol::DiceEventCode;
    // From here on the keys are event codes, which the server sends unasked. They have their own
    // handlers, since the operation handlers for bets, moves, deals and buy-ins return at once on
    // a server event.
    binder.bind<DiceTourDataEventHandler>(ioc::keyOf(Ev::TourDataUpdate));
    binder.bind<DiceProgressiveEventHandler>(ioc::keyOf(Ev::ProgressiveUpdate));
    binder.bind<DiceDealerUpdateEventHandler>(ioc::keyOf(Ev::DealerUpdate));
    // Every table state here has its own code and handler, and the three draws are bound one by
    // one, so a further state needs a line of its own.
    binder.bind<DiceCalculationEventHandler>(ioc::keyOf(Ev::State_Calculate));
    binder.bind<DiceDealEventHandler>(ioc::keyOf(Ev::State_Deal));
    binder.bind<DiceDraw1EventHandler>(ioc::keyOf(Ev::State_Draw1));
    binder.bind<DiceDraw2EventHandler>(ioc::keyOf(Ev::State_Draw2));
    binder.bind<DiceDraw3EventHandler>(ioc::keyOf(Ev::State_Draw3));
    binder.bind<DiceDrawDoneEventHandler>(ioc::keyOf(Ev::State_Draw_Done));
    binder.bind<DicePlayEventHandler>(ioc::keyOf(Ev::State_Play));
    binder.bind<DiceStopEventHandler>(ioc::keyOf(Ev::State_Stop));
    binder.bind<DiceWaitForDealerEventHandler>(ioc::keyOf(Ev::State_Waiting_For_Dealer));
    // Bets and moves appear twice in this table: the operation handlers above send the player's
    // own and read the answer, while these take the table's events.
    binder.bind<DiceBetEventHandler>(ioc::keyOf(Ev::UserBet));
    binder.bind<DiceMoveEventHandler>(ioc::keyOf(Ev::UserMove));
    binder.bind<DiceUserWinEventHandler>(ioc::keyOf(Ev::UserWin));
}

}  // namespace quorva::games::dice
