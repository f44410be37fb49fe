/*
 * Holds the application's main state and decides which triggers count in it. The public methods
 * only fire a trigger; the matching row of the table built in configure then runs an action, which
 * turns the trigger into an event on the dispatcher for others to work on. Listeners may answer by
 * firing again from inside that dispatch, so transitions can nest, and the counter announcements_
 * lets an outer one notice it. A trigger without a row for the current state is only logged.
 */
#include "main/statemachine/MainStateMachine.h"

#include <utility>

#include "common/context/EventNames.h"
#include "platform/log/Log.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::main {
namespace {

using S = common::MainStates;
using T = common::MainTrigger;

}  // namespace

// Starts in initialize without announcing it or running its work; firing state_initialize
// re-enters the state and sets the start going.
MainStateMachine::MainStateMachine() : MainStateMachine(common::MainStates::initialize) {}

MainStateMachine::MainStateMachine(common::MainStates initial) : _states(initial) {
    log::info("MainStateMachine");
    configure();
}

// A row reads from, trigger, to, action. For example, state_load_config_success in load_config
// moves to load_config_success, and stateChanged announces that state and dispatches the same
// trigger as work; the command behind it fires state_load_asset_config, which matches the next
// row. There is no general row for state_disconnected, so a state that must react to a lost
// connection needs one of its own.
void MainStateMachine::configure() {
    using Row = fsm::Row<MainStateMachine, S, T>;
    // Every accepted trigger and what its transition runs. `stateChanged`
    // announces the state, then names its work by dispatching the trigger that
    // led in; `stateWaits` only announces a state that waits with nothing to
    // start. A row without an action only moves (or, as a re-entry, keeps) the
    // state.
    static const Row kRows[] = {
        {S::initialize, T::state_initialize, S::initialize, &MainStateMachine::stateChanged},
        {S::initialize, T::state_load_config, S::load_config, &MainStateMachine::stateChanged},
        {S::load_config, T::state_disconnected, S::disconnected, &MainStateMachine::stateChanged},
        {S::load_config, T::state_load_config_fail, S::load_config_fail,
         &MainStateMachine::stateWaits},
        {S::load_config, T::state_load_config_success, S::load_config_success,
         &MainStateMachine::stateChanged},
        {S::load_config_success, T::state_load_asset_config, S::load_asset_config,
         &MainStateMachine::stateChanged},
        {S::load_config_fail, T::state_initialize, S::initialize, &MainStateMachine::stateChanged},
        {S::load_asset_config, T::state_load_asset_config_success, S::load_asset_config_success,
         &MainStateMachine::stateChanged},
        {S::load_asset_config_success, T::state_load_asset, S::load_asset,
         &MainStateMachine::stateChanged},
        {S::load_asset, T::state_load_asset_success, S::load_asset_success,
         &MainStateMachine::stateChanged},
        {S::load_asset_success, T::state_connect, S::connect, &MainStateMachine::stateChanged},
        {S::connect, T::state_disconnected, S::disconnected, &MainStateMachine::stateChanged},
        {S::connect, T::state_connect_waiting, S::connect_waiting, &MainStateMachine::stateChanged},
        {S::connect_waiting, T::state_disconnected, S::disconnected,
         &MainStateMachine::stateChanged},
        {S::connect_waiting, T::state_connect_fail, S::connect_fail,
         &MainStateMachine::stateChanged},
        {S::connect_waiting, T::state_connect_success, S::connect_success,
         &MainStateMachine::stateChanged},
        {S::connect_success, T::action_disconnect, S::connect_success,
         &MainStateMachine::OnActionDisconnect},
        {S::connect_success, T::state_disconnected, S::disconnected,
         &MainStateMachine::stateChanged},
        {S::connect_success, T::state_load_module_list, S::load_module_list,
         &MainStateMachine::stateChanged},
        {S::connect_fail, T::state_connect_success, S::connect_success,
         &MainStateMachine::stateChanged},
        {S::connect_fail, T::state_disconnected, S::disconnected, &MainStateMachine::stateChanged},
        {S::connect_fail, T::state_initialize, S::initialize, &MainStateMachine::stateChanged},
        {S::load_module_list, T::state_login, S::login, &MainStateMachine::stateChanged},
        {S::load_module_list, T::state_ready, S::ready, &MainStateMachine::stateWaits},
        {S::load_module_list, T::state_disconnected, S::disconnected,
         &MainStateMachine::stateChanged},
        {S::login, T::action_load_context, S::login, &MainStateMachine::OnLoadModule},
        {S::login, T::action_login, S::login, &MainStateMachine::OnLogin},
        {S::login, T::state_login_social, S::login_social, &MainStateMachine::stateChanged},
        {S::login, T::state_login_waiting, S::login_waiting, &MainStateMachine::stateChanged},
        {S::login, T::state_register, S::register_, &MainStateMachine::OnLoadRegisterUserModule},
        {S::login, T::state_disconnected, S::disconnected, &MainStateMachine::stateChanged},
        {S::login_social, T::action_login, S::login_social, &MainStateMachine::OnLogin},
        {S::login_social, T::state_login, S::login, &MainStateMachine::stateChanged},
        {S::login_social, T::state_login_waiting, S::login_waiting,
         &MainStateMachine::stateChanged},
        {S::login_social, T::state_disconnected, S::disconnected, &MainStateMachine::stateChanged},
        {S::login_waiting, T::state_login_success, S::login_success,
         &MainStateMachine::stateChanged},
        {S::login_waiting, T::state_login_error, S::login_error, &MainStateMachine::stateChanged},
        {S::login_waiting, T::state_update_username, S::update_username,
         &MainStateMachine::stateChanged},
        {S::login_waiting, T::state_disconnected, S::disconnected, &MainStateMachine::stateChanged},
        {S::login_success, T::action_load_default_context, S::login_success,
         &MainStateMachine::OnLoadDefaultModule},
        {S::login_success, T::action_load_context, S::login_success,
         &MainStateMachine::OnLoadModule},
        {S::login_success, T::state_ready, S::ready, &MainStateMachine::stateWaits},
        {S::login_success, T::state_disconnected, S::disconnected, &MainStateMachine::stateChanged},
        {S::login_error, T::state_login, S::login, &MainStateMachine::stateChanged},
        {S::login_error, T::state_disconnected, S::disconnected, &MainStateMachine::stateChanged},
        {S::register_, T::action_load_context, S::register_, &MainStateMachine::OnLoadModule},
        {S::register_, T::state_login, S::login, &MainStateMachine::stateChanged},
        {S::register_, T::state_disconnected, S::disconnected, &MainStateMachine::stateChanged},
        {S::update_username, T::state_update_username_waiting, S::update_username_waiting,
         &MainStateMachine::OnUpdateUserName},
        {S::update_username, T::state_disconnected, S::disconnected,
         &MainStateMachine::stateChanged},
        {S::update_username_waiting, T::state_update_username_fail, S::update_username_fail,
         &MainStateMachine::stateChanged},
        {S::update_username_waiting, T::state_update_username_success, S::update_username_success,
         &MainStateMachine::stateChanged},
        {S::update_username_waiting, T::state_disconnected, S::disconnected,
         &MainStateMachine::stateChanged},
        {S::update_username_success, T::state_login, S::login, &MainStateMachine::stateChanged},
        {S::update_username_success, T::state_disconnected, S::disconnected,
         &MainStateMachine::stateChanged},
        {S::update_username_fail, T::state_update_username, S::update_username,
         &MainStateMachine::stateChanged},
        {S::update_username_fail, T::state_disconnected, S::disconnected,
         &MainStateMachine::stateChanged},
        {S::ready, T::action_load_context, S::ready, &MainStateMachine::OnLoadModule},
        {S::ready, T::action_user_log, S::ready, &MainStateMachine::OnUserLog},
        {S::ready, T::action_user_info, S::ready, &MainStateMachine::OnActionUserProfile},
        {S::ready, T::action_user_coin, S::ready, &MainStateMachine::OnActionUserCoin},
        {S::ready, T::action_update_profile, S::ready},
        {S::ready, T::action_update_password, S::ready, &MainStateMachine::OnActionUpdatePassword},
        {S::ready, T::state_logout, S::logout, &MainStateMachine::stateChanged},
        {S::ready, T::state_disconnected, S::disconnected, &MainStateMachine::stateChanged},
        {S::logout, T::state_logout_success, S::logout_success, &MainStateMachine::stateChanged},
        // A refused logout returns to the lobby.
        {S::logout, T::state_ready, S::ready, &MainStateMachine::stateWaits},
        {S::logout, T::state_disconnected, S::disconnected, &MainStateMachine::stateChanged},
        {S::logout_success, T::state_login, S::login, &MainStateMachine::stateChanged},
        {S::logout_success, T::state_disconnected, S::disconnected,
         &MainStateMachine::stateChanged},
        {S::disconnected, T::state_initialize, S::initialize, &MainStateMachine::stateChanged},
    };
    // The table is static and therefore built once for all instances; its member actions are bound
    // to an object only here, through *this.
    _states.addRows(kRows, *this);
    // For example, state_login fired in ready has no row: it leaves this line in the log and
    // starts no work.
    _states.onUnhandledTrigger([](S state, T trigger) {
        log::info("UnhandledTrigger: State: " + fsm::describe(state) +
                  ", Trigger: " + fsm::describe(trigger));
    });
}

std::string MainStateMachine::current() const {
    return fsm::describe(_states.state());
}

// Without a dispatcher the events are dropped, while the transitions themselves still take place.
void MainStateMachine::dispatch(ioc::EventKeyView key, std::any data) {
    if (dispatcher) {
        dispatcher->dispatch(key, std::move(data));
    }
}

// Tells listeners about the new state first and starts its work second. Say the counter stands at
// 4: this call makes it 5 and keeps 5 as its mark. If a listener fires a trigger that runs
// stateChanged, the nested call makes it 6 and dispatches its own work; back here 6 differs from 5
// and the outer work is dropped.
void MainStateMachine::announce(common::MainStates entered, ioc::EventKeyView work, std::any data) {
    const auto mark = ++announcements_;
    dispatch(ioc::keyOf(T::action_state_change), entered);
    // A listener may have fired the next trigger already; the nested
    // transition has then named its own work, and this state's must not run
    // a second time.
    if (announcements_ != mark || !_states.isInState(entered)) {
        // Both checks are needed. The counter catches a nested re-entry of the same state, such as
        // state_initialize in initialize, where isInState still holds. isInState catches a move
        // whose action leaves the counter alone, such as OnUpdateUserName. A nested action_login
        // in login trips neither, so the work of login still runs.
        return;
    }
    dispatch(work, std::move(data));
}

void MainStateMachine::logEntry(common::MainStates entered) const {
    const std::string name = fsm::describe(entered);
    log::info("MainStateMachine:: stateChanged  current state:: " + name +
              " code:: " + std::to_string(static_cast<int>(entered)) + " " + name);
}

// The trigger that led in doubles as the key of the work, so entering login from login_error or
// from load_module_list dispatches state_login in both cases.
void MainStateMachine::stateChanged(const Transition& transition) {
    logEntry(transition.destination);
    announce(transition.destination, ioc::keyOf(transition.trigger), {});
}

void MainStateMachine::stateWaits(const Transition& transition) {
    logEntry(transition.destination);
    // Raised although no work follows, so that an outer announce still on the stack sees that a
    // newer state was entered and drops its own work.
    ++announcements_;
    dispatch(ioc::keyOf(T::action_state_change), transition.destination);
}

// Takes the same road as StateFire and differs in its log line only; the row, not the method,
// decides whether the state changes.
void MainStateMachine::ActionFire(common::MainTrigger trigger) {
    log::info("MainStateMachine:: ActionFire current State:: " + current());
    _states.fire(trigger);
}

// The row's action, its listeners and any nested transitions run within this call, so shared data
// must be ready before it.
void MainStateMachine::StateFire(common::MainTrigger trigger) {
    log::info("MainStateMachine:: StateFire  Current State:: " + current() +
              " trigger To:: " + fsm::describe(trigger));
    _states.fire(trigger);
}

// The item travels with the trigger to OnLoadModule. login, login_success, register_ and ready
// have a row for action_load_context; in other states the request is only logged.
void MainStateMachine::LoadContext(const common::LoadModuleItem& item) {
    _states.fire(_loadModuleTrigger, item);
}

// Moves update_username to its waiting state with the name attached. That is the one row for this
// trigger, so a second call while waiting starts nothing.
void MainStateMachine::UpdateUserName(const std::string& username) {
    _states.fire(_updateUserNameWaitingTrigger, username);
}

// Accepted in ready only, as are the profile and coin requests below; each keeps the state and
// hands its argument on as event data.
void MainStateMachine::UpdatePassword(const protocol::PasswordItem& item) {
    _states.fire(_updatePasswordTrigger, item);
}

void MainStateMachine::GetUserProfile(const std::string& userKey) {
    _states.fire(_getUserProfileTrigger, userKey);
}

void MainStateMachine::GetUserCoin(const std::string& userKey) {
    _states.fire(_getUserCoinTrigger, userKey);
}

void MainStateMachine::LoadRegisterUserModule(const std::string& defaultValue) {
    _states.fire(_loadRegisterModuleTrigger, defaultValue);
}

// Keyed by the client operation code and sent without data, so the sign-in details must already be
// in the shared LoginItem. The state stays login or login_social until another trigger, such as
// state_login_waiting, moves it.
void MainStateMachine::OnLogin() {
    log::info("MainStateMachine:: OnLogin:: " + current());
    dispatch(ioc::keyOf(protocol::ClientOperationCode::Login));
}

void MainStateMachine::OnLoadModule(const common::LoadModuleItem& item) {
    log::info("MainStateMachine:: OnLoadModule:: " + current() +
              " Module Key:: " + std::to_string(item.ModuleCode));
    // std::any stores its own copy of the item, so the event does not depend on the caller's
    // object.
    dispatch(common::QRContextEvent::ADD, item);
}

void MainStateMachine::OnLoadDefaultModule() {
    log::info("MainStateMachine:: OnLoadDefaultModule:: " + current());
    dispatch(common::QRContextEvent::LOAD_DEFAULT);
}

void MainStateMachine::OnLoadRegisterUserModule(const std::string& defaultValue) {
    log::info("MainStateMachine:: OnLoadRegisterUserModule:: " + current() +
              " defaultValue:: " + defaultValue);
    // Does the job of stateChanged for this entry, but with the value as payload. If a listener
    // moves the state on during the announcement, the register work is dropped together with its
    // value.
    announce(common::MainStates::register_, ioc::keyOf(T::state_register), defaultValue);
}

void MainStateMachine::OnUpdateUserName(const std::string& username) {
    log::info("MainStateMachine:: OnUpdateUserName:: " + current() + " username:: " + username);
    // This entry bypasses announce: update_username_waiting sends no action_state_change, only the
    // work event with the name.
    dispatch(ioc::keyOf(T::state_update_username_waiting), username);
}

void MainStateMachine::OnActionUserProfile(const std::string& userKey) {
    log::info("MainStateMachine:: OnActionUserProfile:: " + current());
    dispatch(ioc::keyOf(T::action_user_info), userKey);
}

void MainStateMachine::OnActionUserCoin(const std::string& userKey) {
    log::info("MainStateMachine:: OnActionUserCoin:: " + current());
    dispatch(ioc::keyOf(T::action_user_coin), userKey);
}

// The item goes out with the event but stays out of the log line, because it carries a password.
void MainStateMachine::OnActionUpdatePassword(const protocol::PasswordItem& item) {
    log::info("MainStateMachine:: OnActionUpdatePassword:: " + current());
    dispatch(ioc::keyOf(T::action_update_password), item);
}

void MainStateMachine::OnUserLog() {
    log::info("MainStateMachine:: OnUserLog:: " + current());
    dispatch(ioc::keyOf(protocol::ClientOperationCode::UserLogList));
}

// Only asks for the disconnect; the state stays connect_success until another trigger, such as
// state_disconnected, moves it.
void MainStateMachine::OnActionDisconnect() {
    log::info("MainStateMachine:: OnActionDisconnect:: " + current());
    dispatch(ioc::keyOf(T::action_disconnect));
}

}  // namespace quorva::main
