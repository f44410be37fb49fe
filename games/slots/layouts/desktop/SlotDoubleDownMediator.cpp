/*
 * Carries the gamble between its view and the slot room. Presses reach OnAction as a name with
 * data and leave as requests, while model updates redraw the line. A state change or a refusal
 * lifts the view's hold on further presses.
 */
#include "games/slots/layouts/desktop/SlotDoubleDownMediator.h"

#include <string>

#include "games/slots/SlotEvent.h"
#include "platform/log/Log.h"
#include "protocol/slots/SlotCodes.h"

namespace quorva::games::slots {

using V = SlotDoubleDownView;

void SlotDoubleDownMediator::inject(ioc::Injector& injector) {
    slotDoubleDownModel = injector.tryGet<ISlotDoubleDownModel>();
    slotBonusModel = injector.tryGet<ISlotBonusModel>();
}

void SlotDoubleDownMediator::onRegister() {
    auto& v = view();
    v.SlotDoubleDownModel = slotDoubleDownModel;
    v.SlotBonusModel = slotBonusModel;
    v.ActionView = [this](std::string_view action, const std::any& data) {
        OnAction(action, data);
    };
    // Init draws at once, so the models have to be in place before it.
    v.Init();
    auto& d = dispatcher();
    listen(d, ioc::EventKeyView(SlotBonusModel::UPDATE), [this] { view().ViewUpdate(); });
    listen(d, ioc::EventKeyView(SlotDoubleDownModel::UPDATE), [this] { view().ViewUpdate(); });
    // Whatever the new state is, it counts as the answer; a refusal arrives as its own event and
    // needs the second listener.
    listen(d, SlotEvent::STATE_CHANGE, [this](const std::int32_t&) { view().Answered(); });
    listen(d, SlotEvent::DOUBLE_DOWN_FAIL, [this](const SlotRefusal&) { view().Answered(); });
}

void SlotDoubleDownMediator::onRemove() {
    view().ActionView = V::Action{};
}

void SlotDoubleDownMediator::OnAction(std::string_view action, const std::any& data) {
    if (action == V::DOUBLE_DOWN_CLICK_EVENT) {
        // The cast matches the exact type: a choice held as anything but std::int32_t gives null
        // and nothing is sent.
        if (const auto* choice = std::any_cast<std::int32_t>(&data)) {
            log::info("SlotDoubleDownMediator:: call " + std::to_string(*choice));
            dispatcher().dispatch(ioc::keyOf(protocol::SlotOperationCode::BonusDoubleDown),
                                  *choice);
        }
    } else if (action == V::BONUS_END_CLICK_EVENT) {
        log::info("SlotDoubleDownMediator:: collect");
        dispatcher().dispatch(ioc::keyOf(protocol::SlotOperationCode::BonusEnd));
    }
}

}  // namespace quorva::games::slots
