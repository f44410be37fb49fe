/*
 * Applies the bonus and gamble events to the card, bonus and gamble models. Three templates take
 * the event code as a parameter, and the code decides at compile time which keys are read, which
 * state follows and whether the waiting overlay goes. A malformed event returns before the models
 * and the state are touched.
 */
#include "games/slots/handlers/events/SlotBonusEventHandlers.h"

#include "platform/log/Log.h"

namespace quorva::games::slots {

using protocol::SlotEventCode;
using protocol::slots::SlotKeys;

namespace {

// The state of a state event: its code less 160.
constexpr protocol::SlotStateCode stateOf(SlotEventCode code) {
    // For example, 166 gives state 6 and 175 gives state 15. The two enums must keep this distance
    // when codes are added.
    return static_cast<protocol::SlotStateCode>(static_cast<std::int32_t>(code) - 160);
}

constexpr bool isStateEvent(SlotEventCode code) {
    // 177 lies above the limit: it updates the cards but has no state to set.
    return static_cast<std::int32_t>(code) <= 176;
}

std::string nameOf(SlotEventCode code) {
    return "SlotEventHandler " + std::string(protocol::codeName(code));
}

}  // namespace

template <SlotEventCode Code>
void SlotBonusCardEventHandler<Code>::Execute() {
    const auto* pushed = serverEvent();
    if (pushed == nullptr) {
        return;
    }
    // Must be a named local that outlives `decode`, which keeps a string_view of it; passing
    // nameOf(Code) directly would leave that view dangling.
    const std::string name = nameOf(Code);
    log::info(name);
    SlotDecode decode(*pushed, name);
    const auto cards = decode(SlotKeys::Cards);
    if (decode.dropped()) {
        return;
    }
    SlotBonusCardModel->UpdateList(*cards);
    if constexpr (isStateEvent(Code)) {
        setState(stateOf(Code));
    }
}

template <SlotEventCode Code>
void SlotBonusItemEventHandler<Code>::Execute() {
    constexpr bool ends = Code == SlotEventCode::state_bonus_end;
    const auto* pushed = serverEvent();
    if (pushed == nullptr) {
        // 166 still moves the state on when called without a server event; 176 needs the bonus
        // from the server and stops here.
        if (!ends) {
            setState(stateOf(Code));
        }
        return;
    }
    const std::string name = nameOf(Code);
    log::info(name);
    SlotDecode decode(*pushed, name);
    const auto bonus = decode(SlotKeys::Bonus);
    if (decode.dropped()) {
        return;
    }
    log::info(name + " free spins " + std::to_string(bonus->FreeSpinLeft) + "/" +
              std::to_string(bonus->FreeSpin) + " points " + std::to_string(bonus->TotalPoint) +
              " retriggers " + std::to_string(bonus->RetriggerCount));
    SlotBonusModel->Update(*bonus);
    setState(stateOf(Code));
    if (ends) {
        removeWaiting();
    }
}

template <SlotEventCode Code>
void SlotDoubleDownEventHandler<Code>::Execute() {
    constexpr bool withBonus = Code == SlotEventCode::state_bonus_double_down ||
                               Code == SlotEventCode::state_bonus_double_down_end;
    constexpr bool starts = Code == SlotEventCode::state_bonus_double_down_start;
    const auto* pushed = serverEvent();
    if (pushed != nullptr) {
        const std::string name = nameOf(Code);
        log::info(name);
        SlotDecode decode(*pushed, name);
        // Stays empty for 171 to 174, which carry no bonus. For 170 and 175 a missing bonus marks
        // the message malformed, so past dropped() it is set.
        std::optional<protocol::slots::BonusItem> bonus;
        if constexpr (withBonus) {
            bonus = decode(SlotKeys::Bonus);
        }
        const auto doubleDown = decode(SlotKeys::DoubleDown);
        if (decode.dropped()) {
            return;
        }
        if (bonus) {
            SlotBonusModel->Update(*bonus);
        }
        SlotDoubleDownModel->Update(*doubleDown);
    }
    // Reached without a server event as well; the models then keep their values and just the state
    // changes.
    setState(stateOf(Code));
    if (starts) {
        removeWaiting();
    }
}

// The Execute bodies live in this file, so each code used through the header's aliases needs its
// instantiation here; a new alias without one fails at link time.
template class SlotBonusCardEventHandler<SlotEventCode::state_bonus_trigger>;
template class SlotBonusCardEventHandler<SlotEventCode::state_bonus_choosing_done>;
template class SlotBonusCardEventHandler<SlotEventCode::action_choose_bonus>;
template class SlotBonusItemEventHandler<SlotEventCode::state_bonus_waiting_start>;
template class SlotBonusItemEventHandler<SlotEventCode::state_bonus_end>;
template class SlotDoubleDownEventHandler<SlotEventCode::state_bonus_double_down>;
template class SlotDoubleDownEventHandler<SlotEventCode::state_bonus_double_down_start>;
template class SlotDoubleDownEventHandler<SlotEventCode::state_bonus_double_down_result1>;
template class SlotDoubleDownEventHandler<SlotEventCode::state_bonus_double_down_result2>;
template class SlotDoubleDownEventHandler<SlotEventCode::state_bonus_double_down_result3>;
template class SlotDoubleDownEventHandler<SlotEventCode::state_bonus_double_down_end>;

}  // namespace quorva::games::slots
