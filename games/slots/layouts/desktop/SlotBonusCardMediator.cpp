/*
 * Sends each card press to the slot room as a pick request and passes card updates and state
 * changes back to the board.
 */
#include "games/slots/layouts/desktop/SlotBonusCardMediator.h"

#include <string>

#include "games/slots/SlotEvent.h"
#include "platform/log/Log.h"
#include "protocol/slots/SlotCodes.h"

namespace quorva::games::slots {

void SlotBonusCardMediator::inject(ioc::Injector& injector) {
    slotBonusCardModel = injector.tryGet<ISlotBonusCardModel>();
    slotStateModel = injector.tryGet<ISlotStateModel>();
}

void SlotBonusCardMediator::onRegister() {
    auto& v = view();
    v.SlotBonusCardModel = slotBonusCardModel;
    v.ActionView = [this](const protocol::slots::BonusCardItem& card) {
        log::info("SlotBonusCardMediator:: pick " + std::to_string(card.Index));
        dispatcher().dispatch(ioc::keyOf(protocol::SlotOperationCode::BonusChoose), card);
    };
    // State changes are heard only from the listener below on, so the current state is written
    // here; without a state model it is 0.
    v.StateChange(slotStateModel ? slotStateModel->GameState() : 0);
    v.Init();
    auto& d = dispatcher();
    listen(d, ioc::EventKeyView(SlotBonusCardModel::UPDATE), [this] { view().BonusCardUpdate(); });
    listen(d, SlotEvent::STATE_CHANGE,
           [this](const std::int32_t& state) { view().StateChange(state); });
}

void SlotBonusCardMediator::onRemove() {
    // The action captures this mediator; once emptied, a later press finds nothing to call.
    view().ActionView = SlotBonusCardView::Action{};
}

}  // namespace quorva::games::slots
