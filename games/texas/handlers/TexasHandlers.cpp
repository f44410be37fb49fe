/*
 * Fills the command binder with one handler type per key, eight for operations and thirteen for
 * server events. The keys are made by ioc::keyOf from the protocol's enums, so a dispatch
 * elsewhere in the room has to build its key from the same code to reach the handler. Nothing is
 * sent here: TexasHoldemContext calls this while it maps its bindings, after the state commands
 * and before the start command.
 */
#include "games/texas/handlers/TexasHandlers.h"

#include "games/texas/handlers/TexasGiftInGameHandler.h"
#include "games/texas/handlers/TexasHoldemBetHandler.h"
#include "games/texas/handlers/TexasHoldemBuyInHandler.h"
#include "games/texas/handlers/TexasHoldemShieldHandler.h"
#include "games/texas/handlers/TexasHoldemShowFaceDownCardHandler.h"
#include "games/texas/handlers/TexasHoldemSitHandler.h"
#include "games/texas/handlers/TexasHoldemStartGameHandler.h"
#include "games/texas/handlers/TexasHoldemStatusHandler.h"
#include "games/texas/handlers/events/TexasGiftInGameEventHandler.h"
#include "games/texas/handlers/events/TexasHoldemBuyInEventHandler.h"
#include "games/texas/handlers/events/TexasHoldemCalculatingEventHandler.h"
#include "games/texas/handlers/events/TexasHoldemFlipCardEventHandler.h"
#include "games/texas/handlers/events/TexasHoldemGameInfoEventHandler.h"
#include "games/texas/handlers/events/TexasHoldemPlayGameEventHandler.h"
#include "games/texas/handlers/events/TexasHoldemPrivateCardEventHandler.h"
#include "games/texas/handlers/events/TexasHoldemSitDownEventHandler.h"
#include "games/texas/handlers/events/TexasHoldemStartGameEventHandler.h"
#include "games/texas/handlers/events/TexasHoldemStepInfoEventHandler.h"
#include "games/texas/handlers/events/TexasHoldemUpdateMinBetEventHandler.h"
#include "games/texas/handlers/events/TexasHoldemUpdatePlayerItemEventHandler.h"
#include "games/texas/handlers/events/TexasProgressiveEventHandler.h"
#include "protocol/shared/ServerCodes.h"
#include "protocol/texas/TexasCodes.h"

namespace quorva::games::texas {

void bindTexasHandlers(ioc::CommandBinder& binder) {
    using Op = protocol::texas::TexasOperationCode;
    // An operation key serves both the local request and the server's reply; the bet, buy-in and
    // gift handlers tell them apart by testing response() before they read the event's data.
    binder.bind<TexasHoldemSitHandler>(ioc::keyOf(Op::Sit));
    // Buying in is an operation of the shared room codes, not of TexasOperationCode, and the
    // handler sends its request under this same code.
    binder.bind<TexasHoldemBuyInHandler>(ioc::keyOf(protocol::RoomOperationCode::RoomBuyIn));
    binder.bind<TexasHoldemBetHandler>(ioc::keyOf(Op::Bet));
    // TexasStandInTableMediator dispatches this key when it registers, so the binding has to be in
    // place by then for the status to be asked.
    binder.bind<TexasHoldemStatusHandler>(ioc::keyOf(Op::Status));
    binder.bind<TexasHoldemStartGameHandler>(ioc::keyOf(Op::StartGame));
    // This is the sender's side; the gift shown to the table arrives under Ev::GiftInGame with a
    // handler of its own.
    binder.bind<TexasGiftInGameHandler>(ioc::keyOf(Op::UseGift));
    binder.bind<TexasHoldemShowFaceDownCardHandler>(ioc::keyOf(Op::ShowFaceDownCard));
    binder.bind<TexasHoldemShieldHandler>(ioc::keyOf(Op::UseShield));
    using Ev = protocol::texas::TexasEventCode;
    binder.bind<TexasHoldemSitDownEventHandler>(ioc::keyOf(Ev::SitDown));
    binder.bind<TexasHoldemBuyInEventHandler>(ioc::keyOf(Ev::BuyIn));
    // StartGame exists in both enums with a different handler for each, so the alias before the
    // name decides which side a line binds.
    binder.bind<TexasHoldemStartGameEventHandler>(ioc::keyOf(Ev::StartGame));
    binder.bind<TexasHoldemGameInfoEventHandler>(ioc::keyOf(Ev::GameInfo));
    binder.bind<TexasHoldemStepInfoEventHandler>(ioc::keyOf(Ev::StepInfo));
    binder.bind<TexasHoldemPrivateCardEventHandler>(ioc::keyOf(Ev::PrivateCard));
    binder.bind<TexasHoldemFlipCardEventHandler>(ioc::keyOf(Ev::FlipCard));
    binder.bind<TexasHoldemUpdatePlayerItemEventHandler>(ioc::keyOf(Ev::UpdatePlayerItem));
    binder.bind<TexasHoldemUpdateMinBetEventHandler>(ioc::keyOf(Ev::UpdateMinBet));
    binder.bind<TexasHoldemCalculatingEventHandler>(ioc::keyOf(Ev::Calculating));
    binder.bind<TexasHoldemPlayGameEventHandler>(ioc::keyOf(Ev::PlayGame));
    binder.bind<TexasGiftInGameEventHandler>(ioc::keyOf(Ev::GiftInGame));
    binder.bind<TexasProgressiveEventHandler>(ioc::keyOf(Ev::Progressive));
}

}  // namespace quorva::games::texas
