/*
 * Turns stage triggers into events. InitializeState builds a machine from one row table whose
 * handlers run on this object. The firing methods ask ready() for that machine, hold it by a
 * shared pointer and fire; the row matching the current state and trigger then picks the handler,
 * which logs and dispatches. Dispatcher must be set before anything fires, since the handlers use
 * it directly, and until a machine exists the firing methods do no more than log.
 */
#include "videochat/statemachine/VideoChatStateMachine.h"

#include <string>

#include "platform/log/Log.h"

namespace quorva::videochat {
namespace {

using S = VideoChatStates;
using T = VideoChatTrigger;
using M = VideoChatStateMachine;
}  // namespace

// Maps by position in the table: server number 2 is webcam_waiting, whereas the third state in our
// own list is webcam_start, so casting the number would pick the wrong state.
VideoChatStates VideoChatStateMachine::FromServer(std::int32_t state) {
    // The server numbers its stage states apart from ours.
    static constexpr S fromServer[] = {S::initialize, S::waiting, S::webcam_waiting,
                                       S::webcam_start_success, S::webcam_stop_success};
    // The range test guards the index: -1 and 5 both give initialize. The 5 is the table's length
    // and has to change with it.
    return state >= 0 && state < 5 ? fromServer[state] : S::initialize;
}

// Swaps in a new machine and dispatches nothing itself, so listeners hear of the starting state
// only through later triggers. The rows fix what each state takes: gifts and webcam updates only
// in webcam_start_success, raised hands and host updates in every state but initialize and error.
// The error state is entered only from webcam_start and left only by state_waiting. A machine
// started from server number 0 therefore ignores a raised hand until state_waiting has fired.
void VideoChatStateMachine::InitializeState(std::int32_t state) {
    const S initial = FromServer(state);
    log::info("VideoChatStateMachine InitializeState:: " + std::to_string(state) + " -> " +
              fsm::describe(initial));
    using Row = fsm::Row<M, S, T>;
    // Entered-by rows first, then the re-entries by actions, state by state.
    static const Row kRows[] = {
        {S::initialize, T::state_initialize, S::initialize, &M::StateChanged},
        {S::initialize, T::state_waiting, S::waiting, &M::StateChanged},

        {S::waiting, T::state_webcam_waiting, S::webcam_waiting, &M::StateChanged},
        {S::waiting, T::state_webcam_start, S::webcam_start, &M::OnStartWebcam},
        {S::waiting, T::state_webcam_success, S::webcam_start_success, &M::StateChanged},
        {S::waiting, T::action_raise_drop_hand, S::waiting, &M::OnRaiseDropHand},
        {S::waiting, T::action_update_mc_user, S::waiting, &M::OnUpdateMcUser},

        {S::webcam_start, T::state_error, S::error, &M::StateChanged},
        {S::webcam_start, T::state_webcam_success, S::webcam_start_success, &M::StateChanged},
        {S::webcam_start, T::action_raise_drop_hand, S::webcam_start, &M::OnRaiseDropHand},
        {S::webcam_start, T::action_update_mc_user, S::webcam_start, &M::OnUpdateMcUser},

        {S::webcam_start_success, T::state_webcam_stop, S::webcam_stop, &M::StateChanged},
        {S::webcam_start_success, T::state_webcam_stop_success, S::webcam_stop_success,
         &M::StateChanged},
        {S::webcam_start_success, T::action_raise_drop_hand, S::webcam_start_success,
         &M::OnRaiseDropHand},
        {S::webcam_start_success, T::action_update_mc_user, S::webcam_start_success,
         &M::OnUpdateMcUser},
        {S::webcam_start_success, T::action_update_webcam, S::webcam_start_success,
         &M::OnUpdateWebcam},
        {S::webcam_start_success, T::action_gift_to_singer, S::webcam_start_success,
         &M::OnGiftToSinger},
        {S::webcam_start_success, T::action_update_webcam_success, S::webcam_start_success,
         &M::OnUpdateWebcamSuccess},

        {S::webcam_stop, T::state_webcam_stop_success, S::webcam_stop_success, &M::StateChanged},
        {S::webcam_stop, T::action_raise_drop_hand, S::webcam_stop, &M::OnRaiseDropHand},
        {S::webcam_stop, T::action_update_mc_user, S::webcam_stop, &M::OnUpdateMcUser},

        {S::webcam_stop_success, T::state_webcam_waiting, S::webcam_waiting, &M::StateChanged},
        {S::webcam_stop_success, T::state_waiting, S::waiting, &M::StateChanged},
        {S::webcam_stop_success, T::action_raise_drop_hand, S::webcam_stop_success,
         &M::OnRaiseDropHand},
        {S::webcam_stop_success, T::action_update_mc_user, S::webcam_stop_success,
         &M::OnUpdateMcUser},

        {S::webcam_waiting, T::state_webcam_start, S::webcam_start, &M::OnStartWebcam},
        {S::webcam_waiting, T::state_webcam_success, S::webcam_start_success, &M::StateChanged},
        {S::webcam_waiting, T::state_waiting, S::waiting, &M::StateChanged},
        {S::webcam_waiting, T::action_raise_drop_hand, S::webcam_waiting, &M::OnRaiseDropHand},
        {S::webcam_waiting, T::action_update_mc_user, S::webcam_waiting, &M::OnUpdateMcUser},

        {S::error, T::state_waiting, S::waiting, &M::StateChanged},
    };
    auto machine = std::make_shared<VideoChatMachine>(initial);
    // The static table holds member pointers but no object, so each new machine can share it; this
    // call ties the rows to this object, which must still exist whenever the machine fires.
    machine->addRows(kRows, *this);
    // A trigger without a row for the current state ends here. A gift fired in waiting, for
    // example, is logged and no gift event goes out.
    machine->onUnhandledTrigger([](S current, T trigger) {
        log::info(
            "VideoChatStateMachine OnUnhandledTrigger CurrentState:: " + fsm::describe(current) +
            " trigger:: " + fsm::describe(trigger) + " state:: " + fsm::describe(current));
    });
    // Stored last, when the rows and the fallback are in place, so a half-built machine is never
    // reachable through states_.
    states_ = std::move(machine);
}

// Null tells the caller to skip the trigger. The pointer returned does not own the machine, which
// is why each caller copies states_ before firing.
VideoChatMachine* VideoChatStateMachine::ready(VideoChatTrigger trigger, const char* operation) {
    if (!states_) {
        log::info(std::string("VideoChatStateMachine ") + operation + ":: no stage yet, " +
                  fsm::describe(trigger) + " ignored");
        return nullptr;
    }
    log::info(std::string("VideoChatStateMachine ") + operation + ":: CurrentState:: " +
              fsm::describe(states_->state()) + " trigger:: " + fsm::describe(trigger));
    return states_.get();
}

void VideoChatStateMachine::StateFire(VideoChatTrigger trigger) {
    if (auto* machine = ready(trigger, "StateFire")) {
        // The machine may be replaced while the trigger runs: keep it alive.
        const auto keep = states_;
        // Handlers dispatch from inside this call; if a listener calls InitializeState, states_
        // drops this machine, and without the copy it would be destroyed while still running.
        machine->fire(trigger);
    }
}

// Fires the typed trigger so that the row's handler receives the key. The plain StateFire has no
// argument to carry it, and the same goes for the three methods below.
void VideoChatStateMachine::UpdateMcUser(const std::string& userKey) {
    if (auto* machine = ready(T::action_update_mc_user, "UpdateMcUser")) {
        const auto keep = states_;
        machine->fire(_updateMcUserTrigger, userKey);
    }
}

void VideoChatStateMachine::UpdateWebcam(const WebcamItem& webcamItem) {
    if (auto* machine = ready(T::action_update_webcam, "UpdateWebcam")) {
        const auto keep = states_;
        machine->fire(_updateWebcamTrigger, webcamItem);
    }
}

void VideoChatStateMachine::StartWebcam(const WebcamItem& webcamItem) {
    if (auto* machine = ready(T::state_webcam_start, "StartWebcam")) {
        const auto keep = states_;
        machine->fire(_startWebcamTrigger, webcamItem);
    }
}

void VideoChatStateMachine::GiftToSinger(const GiftItem& gitItem) {
    if (auto* machine = ready(T::action_gift_to_singer, "GiftToSinger")) {
        const auto keep = states_;
        machine->fire(_giftToSingerTrigger, gitItem);
    }
}

// Takes state and trigger from the transition, not from states_, so both events describe this one
// move even if a listener of the first fires again or replaces the machine. From waiting,
// state_webcam_success sends STATE_CHANGE with webcam_start_success, then the event named after
// the trigger.
void VideoChatStateMachine::StateChanged(const Transition& transition) {
    log::info("VideoChatStateMachine StateChanged:: " + fsm::describe(transition.destination));
    Dispatcher->dispatch(VideoChatStateEvent::STATE_CHANGE, transition.destination);
    Dispatcher->dispatch(ioc::keyOf(transition.trigger));
}

// Does the work of StateChanged for the one state trigger that carries data. It gets no transition
// and reads the state from states_, so it relies on the machine having moved to webcam_start
// before the handler runs.
void VideoChatStateMachine::OnStartWebcam(const WebcamItem& item) {
    log::info("VideoChatStateMachine OnStartWebcam:: " + fsm::describe(states_->state()));
    Dispatcher->dispatch(VideoChatStateEvent::STATE_CHANGE, states_->state());
    Dispatcher->dispatch(VideoChatTriggerEvent::WEBCAM_START, item);
}

// The event has no argument, so it does not tell a raise from a drop.
void VideoChatStateMachine::OnRaiseDropHand() {
    log::info("VideoChatStateMachine OnRaiseDropHand:: " + fsm::describe(states_->state()));
    Dispatcher->dispatch(ioc::keyOf(T::action_raise_drop_hand));
}

void VideoChatStateMachine::OnUpdateMcUser(const std::string& userKey) {
    log::info("VideoChatStateMachine OnUpdateMcUser:: " + fsm::describe(states_->state()));
    Dispatcher->dispatch(VideoChatTriggerEvent::UPDATE_MC_USER, userKey);
}

void VideoChatStateMachine::OnUpdateWebcam(const WebcamItem& item) {
    log::info("VideoChatStateMachine OnUpdateWebcam:: " + fsm::describe(states_->state()));
    Dispatcher->dispatch(VideoChatTriggerEvent::UPDATE_WEBCAM, item);
}

// Needs no typed trigger, as there is no data to pass: StateFire is enough to reach it.
void VideoChatStateMachine::OnUpdateWebcamSuccess() {
    log::info("VideoChatStateMachine OnUpdateWebcamSuccess:: " + fsm::describe(states_->state()));
    Dispatcher->dispatch(ioc::keyOf(T::action_update_webcam_success));
}

// Only webcam_start_success has a row for this, so a gift event means the machine took the gift in
// that state.
void VideoChatStateMachine::OnGiftToSinger(const GiftItem& item) {
    log::info("VideoChatStateMachine OnGiftToSinger:: " + fsm::describe(states_->state()));
    Dispatcher->dispatch(VideoChatTriggerEvent::GIFT_TO_SINGER, item);
}

}  // namespace quorva::videochat
