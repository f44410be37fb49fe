/*
 * Holds the list that ties server codes to the slot room's handler classes. The macro turns a code
 * and a class into a row with the class name and a pointer to the matching bindTo function.
 * SlotContext::mapBindings walks the rows and calls that pointer with its command binder, so the
 * handler types are not needed outside this table.
 */
#include "games/slots/SlotHandlerTable.h"

#include "games/slots/handlers/SlotBonusHandlers.h"
#include "games/slots/handlers/SlotBuyInHandler.h"
#include "games/slots/handlers/SlotMachineListHandler.h"
#include "games/slots/handlers/SlotPlayHandlers.h"
#include "games/slots/handlers/SlotStatusHandler.h"
#include "games/slots/handlers/SlotUserHandler.h"
#include "games/slots/handlers/events/SlotActionEventHandlers.h"
#include "games/slots/handlers/events/SlotBonusEventHandlers.h"
#include "games/slots/handlers/events/SlotResultEventHandlers.h"
#include "games/slots/handlers/events/SlotStateEventHandlers.h"

namespace quorva::games::slots {
namespace {

// Turns a handler type into an ordinary function pointer. The instances all have one signature,
// which lets rows for different classes share one array.
template <class Handler>
void bindTo(ioc::CommandBinder& binder, std::int32_t code) {
    binder.bind<Handler>(code);
}

// The class is written once and used both as text and as template argument, so name and binding
// cannot drift apart. For 71 and SlotBuyInHandler the row is 71, "SlotBuyInHandler" and
// &bindTo<SlotBuyInHandler>.
#define QUORVA_SLOT_HANDLER(code, Handler) \
    SlotHandlerRow {                       \
        code, #Handler, &bindTo<Handler>   \
    }

// The order here is the order of binding, not of the codes: 169 stands before 168, and 176 before
// 170. No code appears twice.
constexpr SlotHandlerRow rows[] = {
    QUORVA_SLOT_HANDLER(71, SlotBuyInHandler),
    QUORVA_SLOT_HANDLER(101, SlotUserHandler),
    QUORVA_SLOT_HANDLER(100, SlotStatusHandler),
    QUORVA_SLOT_HANDLER(104, SlotSpinHandler),
    QUORVA_SLOT_HANDLER(113, SlotSpinStopHandler),
    QUORVA_SLOT_HANDLER(109, SlotChooseBonusHandler),
    QUORVA_SLOT_HANDLER(108, SlotStartBonusHandler),
    QUORVA_SLOT_HANDLER(103, SlotMachineListHandler),
    QUORVA_SLOT_HANDLER(107, SlotBonusEndHandler),
    QUORVA_SLOT_HANDLER(110, SlotDoubleDownStartHandler),
    QUORVA_SLOT_HANDLER(105, SlotJoinMachineHandler),
    QUORVA_SLOT_HANDLER(160, SlotInitEventHandler),
    QUORVA_SLOT_HANDLER(161, SlotSpinEventHandler),
    QUORVA_SLOT_HANDLER(162, SlotShowEventHandler),
    QUORVA_SLOT_HANDLER(163, SlotBonusTriggerEventHandler),
    QUORVA_SLOT_HANDLER(164, SlotBonusChoosingEventHandler),
    QUORVA_SLOT_HANDLER(165, SlotBonusChoosingDoneEventHandler),
    QUORVA_SLOT_HANDLER(166, SlotBonusWaitingStartEventHandler),
    QUORVA_SLOT_HANDLER(167, SlotBonusSpinEventHandler),
    QUORVA_SLOT_HANDLER(169, SlotBonusShowEventHandler),
    QUORVA_SLOT_HANDLER(168, SlotBonusSpinDoneEventHandler),
    QUORVA_SLOT_HANDLER(176, SlotBonusEndEventHandler),
    QUORVA_SLOT_HANDLER(170, SlotBonusDoubleDownEventHandler),
    QUORVA_SLOT_HANDLER(171, SlotBonusDoubleDownStartEventHandler),
    QUORVA_SLOT_HANDLER(172, SlotBonusDoubleDownResult1EventHandler),
    QUORVA_SLOT_HANDLER(173, SlotBonusDoubleDownResult2EventHandler),
    QUORVA_SLOT_HANDLER(174, SlotBonusDoubleDownResult3EventHandler),
    QUORVA_SLOT_HANDLER(175, SlotBonusDoubleDownEndEventHandler),
    QUORVA_SLOT_HANDLER(177, SlotBonusUserChoosingEventHandler),
    QUORVA_SLOT_HANDLER(178, SlotProgressiveEventHandler),
    QUORVA_SLOT_HANDLER(179, SlotProgressiveWinEventHandler),
    QUORVA_SLOT_HANDLER(180, SlotSpinStopEventHandler),
};

#undef QUORVA_SLOT_HANDLER

}  // namespace

// The span looks into the static array above, so it copies nothing and stays valid for as long as
// the program runs.
std::span<const SlotHandlerRow> SlotHandlerTable() {
    return rows;
}

}  // namespace quorva::games::slots
