/*
 * Drives the users module's states from a transition table and turns entries into events.
 * StateFire hands a trigger to the machine, a matching row moves it and runs Entered, and Entered
 * dispatches the name that kAnnounces lists for the destination. Commands bound to those names can
 * then do the state's work.
 */
#include "account/users/UsersStateMachine.h"

#include "platform/log/Log.h"

namespace quorva::account {
namespace {

using S = UsersStates;
using T = UsersTrigger;

// The trigger name each state's entry announces; ready and waiting announce none.
struct Announce {
    S state;
    T trigger;
};
constexpr Announce kAnnounces[] = {
    {S::initialize, T::state_initialize},
    {S::asset_loading, T::state_asset_loading},
    {S::asset_loaded, T::state_asset_loaded},
    {S::show, T::state_show},
    {S::error, T::state_error},
};

}  // namespace

// The machine is built standing in initialize, so the first row leads from that state to itself:
// firing state_initialize there runs Entered and announces the state.
UsersStateMachine::UsersStateMachine() : states_(std::make_shared<UsersMachine>(S::initialize)) {
    using Row = fsm::Row<UsersStateMachine, S, T>;
    using U = UsersStateMachine;
    // ndie and achievement have no entry action.
    static const Row kRows[] = {
        {S::initialize, T::state_initialize, S::initialize, &U::Entered},
        {S::initialize, T::state_asset_loading, S::asset_loading, &U::Entered},
        {S::asset_loading, T::state_asset_loaded, S::asset_loaded, &U::Entered},
        {S::asset_loaded, T::state_ready, S::ready, &U::Entered},
        {S::ready, T::state_waiting, S::waiting, &U::Entered},
        {S::waiting, T::state_error, S::error, &U::Entered},
        {S::waiting, T::state_show, S::show, &U::Entered},
        {S::show, T::state_status, S::asset_loaded, &U::Entered},
        {S::show, T::state_ndie, S::ndie},
        {S::show, T::state_achievement, S::achievement},
    };
    states_->addRows(kRows, *this);
    // The empty handler makes a trigger without a row do nothing: state_show fired in ready leaves
    // the machine in ready.
    states_->onUnhandledTrigger([](S, T) {});
}

void UsersStateMachine::StateFire(UsersTrigger trigger) {
    log::info("StateFire:: " + fsm::describe(trigger));
    states_->fire(trigger);
}

void UsersStateMachine::ShowUserInfo(const std::string& userKey) {
    states_->fire(_showUserInfoTrigger, userKey);
}

void UsersStateMachine::ShowAchievement(const std::string& userKey) {
    // This goes straight to the dispatcher and leaves the machine's state alone; until inject has
    // set Dispatcher, nothing is sent.
    if (Dispatcher) {
        Dispatcher->dispatch(fsm::enumName(T::state_achievement), userKey);
    }
}

void UsersStateMachine::Entered(const fsm::Transition<UsersStates, UsersTrigger>& transition) {
    log::info("UsersStateMachine Entered:: " + fsm::describe(transition.destination));
    // The lookup goes by destination, not by the trigger fired: state_status in show leads to
    // asset_loaded and so announces state_asset_loaded.
    for (const auto& announce : kAnnounces) {
        if (announce.state == transition.destination && Dispatcher) {
            Dispatcher->dispatch(fsm::enumName(announce.trigger));
        }
    }
}

}  // namespace quorva::account
