/*
 * Wires one room: models to the injector, views to their mediators, and event keys to the commands
 * and handlers that run on them. The code-keyed handlers and the game's own commands sit in
 * constant tables that one loop binds, while the keys taken over from the room base are unbound
 * and bound by hand. mapBindings() sets the order: the base's bindings come first and the start
 * command last. At run time the parts meet only through the dispatcher and the shared models.
 */
#include "games/tienlen/TienLenContext.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>

#include "common/room_views/gifts/VipGiftMediator.h"
#include "games/tienlen/TienLenEvent.h"
#include "games/tienlen/commands/TienLenCantMoveErrorCommand.h"
#include "games/tienlen/commands/TienLenChangeViewCommand.h"
#include "games/tienlen/commands/TienLenInitCommand.h"
#include "games/tienlen/commands/TienLenRoomJoinedStateCommand.h"
#include "games/tienlen/commands/TienLenRoomLeaveStateCommand.h"
#include "games/tienlen/commands/TienLenStartCommand.h"
#include "games/tienlen/handlers/TienLenBuyInHandler.h"
#include "games/tienlen/handlers/TienLenGiftInGameHandler.h"
#include "games/tienlen/handlers/TienLenHoldCreditInfoHandler.h"
#include "games/tienlen/handlers/TienLenMoveHandler.h"
#include "games/tienlen/handlers/TienLenSitDownHandler.h"
#include "games/tienlen/handlers/TienLenStartGameHandler.h"
#include "games/tienlen/handlers/TienLenStatusHandler.h"
#include "games/tienlen/handlers/events/TienLenDealCardEventHandler.h"
#include "games/tienlen/handlers/events/TienLenFlipCardEventHandler.h"
#include "games/tienlen/handlers/events/TienLenForceCardEventHandler.h"
#include "games/tienlen/handlers/events/TienLenGameInfoEventHandler.h"
#include "games/tienlen/handlers/events/TienLenGiftInGameEventHandler.h"
#include "games/tienlen/handlers/events/TienLenHoldInfoEventHandler.h"
#include "games/tienlen/handlers/events/TienLenMoneyStreamingEventHandler.h"
#include "games/tienlen/handlers/events/TienLenPrivateCardEventHandler.h"
#include "games/tienlen/handlers/events/TienLenProgressiveEventHandler.h"
#include "games/tienlen/handlers/events/TienLenSitDownEventHandler.h"
#include "games/tienlen/handlers/events/TienLenStartGameEventHandler.h"
#include "games/tienlen/handlers/events/TienLenStepInfoEventHandler.h"
#include "games/tienlen/handlers/events/TienLenUpdateBuyInEventHandler.h"
#include "games/tienlen/handlers/events/TienLenUpdatePlayerEventHandler.h"
#include "games/tienlen/handlers/events/TienLenWinEventHandler.h"
#include "games/tienlen/layouts/desktop/DefaultTienLenCardMediator.h"
#include "games/tienlen/layouts/desktop/DefaultTienLenMediator.h"
#include "games/tienlen/layouts/modern/TienLenMediator.h"
#include "games/tienlen/models/BetInfoModel.h"
#include "games/tienlen/models/CardModel.h"
#include "games/tienlen/models/TienLenGameModel.h"
#include "games/tienlen/models/TienLenMesssageModel.h"
#include "games/tienlen/models/TienLenProgressiveModel.h"
#include "games/tienlen/models/TienlenGiftModel.h"
#include "games/tienlen/views/mobile/TienLenMobileMediator.h"
#include "games/tienlen/views/objects/TienLenCardMediator.h"
#include "games/tienlen/views/panels/MobileTienLenGiftMediator.h"
#include "games/tienlen/views/panels/MobileTienLenMessageMediator.h"
#include "games/tienlen/views/panels/MobileTienLenQuickGiftMediator.h"
#include "games/tienlen/views/panels/MobileTienlenGiftInGameMediator.h"
#include "games/tienlen/views/panels/TienLenProgressiveMediator.h"
#include "platform/log/Log.h"

namespace quorva::games::tienlen {
namespace {

using Binder = ioc::CommandBinder;
using Row = std::pair<ioc::EventKeyView, void (*)(Binder&, ioc::EventKeyView)>;

// Makes a table entry out of a command type. C exists only at compile time, so it is baked into a
// function that later performs bind<C>; entries for different commands thus share the one type Row
// and fit in the same array.
template <class C>
constexpr Row row(ioc::EventKeyView key) {
    // The lambda must stay without captures, since only then does it convert to the plain function
    // pointer that Row holds. That is why the binder and the key arrive as arguments.
    return {key, [](Binder& b, ioc::EventKeyView k) { b.bind<C>(k); }};
}

// Turns an enum member into an event key. E is deduced from the argument, so the one helper serves
// both the operation codes and the event codes.
template <class E>
constexpr ioc::EventKeyView code(E member) {
    return ioc::keyOf(member);
}

using Op = protocol::tienlen::TienLenOperationCode;
using Ev = protocol::tienlen::TienLenEventCode;

// The operation codes the room sends, each to the handler of its reply.
const Row kRequests[] = {
    row<TienLenBuyInHandler>(code(Op::BuyIn)),
    row<TienLenSitDownHandler>(code(Op::SitDown)),
    row<TienLenHoldCreditInfoHandler>(code(Op::HoldCreditInfo)),
    row<TienLenMoveHandler>(code(Op::Move)),
    row<TienLenStartGameHandler>(code(Op::StartGame)),
    row<TienLenStatusHandler>(code(Op::Status)),
    row<TienLenGiftInGameHandler>(code(Op::GiftInGame)),
};

// The server's events.
const Row kEvents[] = {
    row<TienLenSitDownEventHandler>(code(Ev::SitDown)),
    row<TienLenFlipCardEventHandler>(code(Ev::FlipCard)),
    row<TienLenGameInfoEventHandler>(code(Ev::GameInfo)),
    row<TienLenStepInfoEventHandler>(code(Ev::StepInfo)),
    row<TienLenUpdateBuyInEventHandler>(code(Ev::UpdateBuyIn)),
    row<TienLenPrivateCardEventHandler>(code(Ev::PrivateCard)),
    row<TienLenStartGameEventHandler>(code(Ev::StartGame)),
    row<TienLenWinEventHandler>(code(Ev::Win)),
    row<TienLenMoneyStreamingEventHandler>(code(Ev::MoneyStreaming)),
    row<TienLenUpdatePlayerEventHandler>(code(Ev::UpdatePlayer)),
    row<TienLenForceCardEventHandler>(code(Ev::ForceCard)),
    row<TienLenHoldInfoEventHandler>(code(Ev::HoldInfo)),
    row<TienLenDealCardEventHandler>(code(Ev::DealCard)),
    row<TienLenGiftInGameEventHandler>(code(Ev::GiftInGame)),
    row<TienLenProgressiveEventHandler>(code(Ev::Progressive)),
};

// The game's own names.
const Row kCommands[] = {
    row<TienLenCantMoveErrorCommand>(TienLenEvent::ErrorEvent::TIENLEN_CAN_NOT_MOVE_ERROR),
    row<TienLenInitCommand>(TienLenEvent::Events::TIENLEN_INIT_GAME),
};

// Walks the rows in table order and hands each row's key back to that row's own function, which
// knows the command type. An empty span binds nothing. A new handler therefore needs only its
// include and a row in one of the tables.
void bindAll(Binder& binder, std::span<const Row> rows) {
    for (const auto& [key, bind] : rows) {
        bind(binder, key);
    }
}

}  // namespace

// The base must run before bindStateCommands(), which unbinds keys so that the game's commands can
// take them over. Were the base to run afterwards, whatever it binds to those keys would come on
// top of the game's commands.
void TienLenContext::mapBindings() {
    RoomModuleContext::mapBindings();
    // The hash of the object's address tells one room's context from another in the log while both
    // are alive.
    log::info("Binding TienLenContext " +
              std::to_string(std::hash<const void*>{}(static_cast<const void*>(this))));
    bindModels();
    bindScreens();
    bindStateCommands();
    bindHandlers();
    bindCommands();
    bindRoomStart<TienLenStartCommand>();
}

// Ties each model interface to one shared instance in this room's injector. This sharing is what
// makes the replay work: what a handler writes into ITienLenGameModel is what TienLenInitCommand
// later reads from it. Users ask for the interface, so an implementation can be swapped here
// alone.
void TienLenContext::bindModels() {
    auto& in = injector();
    in.bindSingleton<ITienLenGameModel, TienLenGameModel>();
    in.bindSingleton<ICardModel, CardModel>();
    in.bindSingleton<IBetInfoModel, BetInfoModel>();
    in.bindSingleton<ITienlenGiftModel, TienlenGiftModel>();
    in.bindSingleton<ITienLenMessageModel, TienLenMesssageModel>();
    in.bindSingleton<ITienLenProgressiveModel, TienLenProgressiveModel>();
}

// Pairs each view type with the mediator that serves it. The default and the modern layout have
// table views of their own, hence separate rows for TienLenView and DefaultTienLenView; both pairs
// stay bound whichever layout is active, so a layout change inside the room needs no new bindings.
void TienLenContext::bindScreens() {
    auto& m = mediationBinder();
    m.bind<TienLenMobileView, TienLenMobileMediator>();
    m.bind<TienLenCardView, TienLenCardMediator>();
    m.bind<TienLenView, TienLenMediator>();
    m.bind<DefaultTienLenView, DefaultTienLenMediator>();
    m.bind<DefaultTienLenCardView, DefaultTienLenCardMediator>();
    m.bind<common::VipGiftView, common::VipGiftMediator>();
    m.bind<MobileTienLenMessageView, MobileTienLenMessageMediator>();
    m.bind<TienLenProgressiveView, TienLenProgressiveMediator>();
    m.bind<MobileTienLenGiftView, MobileTienLenGiftMediator>();
    m.bind<MobileTienLenQuickGiftView, MobileTienLenQuickGiftMediator>();
    m.bind<MobileTienlenGiftInGameView, MobileTienlenGiftInGameMediator>();
}

// Replaces the commands on three keys. Each key is unbound first so that the game's command stands
// in for the earlier one instead of joining it. The replacements derive from the common commands
// and call the base execute() themselves, so with the earlier binding still in place the base
// steps could run twice for one event.
void TienLenContext::bindStateCommands() {
    auto& c = commandBinder();
    const auto joined = ioc::keyOf(common::RoomTrigger::room_state_joined);
    const auto leave = ioc::keyOf(common::RoomTrigger::room_state_leave);
    c.unbind(joined);
    c.bind<TienLenRoomJoinedStateCommand>(joined);
    c.unbind(leave);
    c.bind<TienLenRoomLeaveStateCommand>(leave);
    c.unbind(common::GameEvent::CHANGE_VIEW);
    c.bind<TienLenChangeViewCommand>(common::GameEvent::CHANGE_VIEW);
}

// A request handler serves both directions of its operation code: it runs when the room dispatches
// the code to send a request and again when the reply arrives, and tells the two apart by
// response(). The event handlers are bound by the codes of the server's events.
void TienLenContext::bindHandlers() {
    bindAll(commandBinder(), kRequests);
    bindAll(commandBinder(), kEvents);
}

// These keys are names from TienLenEvent rather than protocol codes, but they go through the same
// rows and the same loop.
void TienLenContext::bindCommands() {
    bindAll(commandBinder(), kCommands);
}

}  // namespace quorva::games::tienlen
