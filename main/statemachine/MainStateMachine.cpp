#include "main/statemachine/MainStateMachine.h"

#include <array>
#include <optional>
#include <utility>

#include "common/context/EventNames.h"
#include "platform/log/Log.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::main {
namespace {

using S = common::MainStates;
using T = common::MainTrigger;

struct Permit {
    S from;
    T trigger;
    S to;
};

// Every accepted trigger; a row whose destination is its source is a re-entry.
constexpr Permit kPermits[] = {
    {S::initialize, T::state_initialize, S::initialize},
    {S::initialize, T::state_load_config, S::load_config},
    {S::load_config, T::state_disconnected, S::disconnected},
    {S::load_config, T::state_load_config_fail, S::load_config_fail},
    {S::load_config, T::state_load_config_success, S::load_config_success},
    {S::load_config_success, T::state_load_asset_config, S::load_asset_config},
    {S::load_config_fail, T::state_initialize, S::initialize},
    {S::load_asset_config, T::state_load_asset_config_success, S::load_asset_config_success},
    {S::load_asset_config_success, T::state_load_asset, S::load_asset},
    {S::load_asset, T::state_load_asset_success, S::load_asset_success},
    {S::load_asset_success, T::state_connect, S::connect},
    {S::connect, T::state_disconnected, S::disconnected},
    {S::connect, T::state_connect_waiting, S::connect_waiting},
    {S::connect_waiting, T::state_disconnected, S::disconnected},
    {S::connect_waiting, T::state_connect_fail, S::connect_fail},
    {S::connect_waiting, T::state_connect_success, S::connect_success},
    {S::connect_success, T::action_disconnect, S::connect_success},
    {S::connect_success, T::state_disconnected, S::disconnected},
    {S::connect_success, T::state_load_module_list, S::load_module_list},
    {S::connect_fail, T::state_connect_success, S::connect_success},
    {S::connect_fail, T::state_disconnected, S::disconnected},
    {S::connect_fail, T::state_initialize, S::initialize},
    {S::load_module_list, T::state_login, S::login},
    {S::load_module_list, T::state_ready, S::ready},
    {S::load_module_list, T::state_disconnected, S::disconnected},
    {S::login, T::action_load_context, S::login},
    {S::login, T::action_login, S::login},
    {S::login, T::state_login_social, S::login_social},
    {S::login, T::state_login_waiting, S::login_waiting},
    {S::login, T::state_register, S::register_},
    {S::login, T::state_disconnected, S::disconnected},
    {S::login_social, T::action_login, S::login_social},
    {S::login_social, T::state_login, S::login},
    {S::login_social, T::state_login_waiting, S::login_waiting},
    {S::login_social, T::state_disconnected, S::disconnected},
    {S::login_waiting, T::state_login_success, S::login_success},
    {S::login_waiting, T::state_login_error, S::login_error},
    {S::login_waiting, T::state_update_username, S::update_username},
    {S::login_waiting, T::state_disconnected, S::disconnected},
    {S::login_success, T::action_load_default_context, S::login_success},
    {S::login_success, T::action_load_context, S::login_success},
    {S::login_success, T::state_ready, S::ready},
    {S::login_success, T::state_disconnected, S::disconnected},
    {S::login_error, T::state_login, S::login},
    {S::login_error, T::state_disconnected, S::disconnected},
    {S::register_, T::action_load_context, S::register_},
    {S::register_, T::state_login, S::login},
    {S::register_, T::state_disconnected, S::disconnected},
    {S::update_username, T::state_update_username_waiting, S::update_username_waiting},
    {S::update_username, T::state_disconnected, S::disconnected},
    {S::update_username_waiting, T::state_update_username_fail, S::update_username_fail},
    {S::update_username_waiting, T::state_update_username_success, S::update_username_success},
    {S::update_username_waiting, T::state_disconnected, S::disconnected},
    {S::update_username_success, T::state_login, S::login},
    {S::update_username_success, T::state_disconnected, S::disconnected},
    {S::update_username_fail, T::state_update_username, S::update_username},
    {S::update_username_fail, T::state_disconnected, S::disconnected},
    {S::ready, T::action_load_context, S::ready},
    {S::ready, T::action_user_log, S::ready},
    {S::ready, T::action_user_info, S::ready},
    {S::ready, T::action_user_coin, S::ready},
    {S::ready, T::action_update_profile, S::ready},
    {S::ready, T::action_update_password, S::ready},
    {S::ready, T::state_logout, S::logout},
    {S::ready, T::state_disconnected, S::disconnected},
    {S::logout, T::state_logout_success, S::logout_success},
    // A refused logout returns to the lobby.
    {S::logout, T::state_ready, S::ready},
    {S::logout, T::state_disconnected, S::disconnected},
    {S::logout_success, T::state_login, S::login},
    {S::logout_success, T::state_disconnected, S::disconnected},
    {S::disconnected, T::state_initialize, S::initialize},
};

// The work each state names on entry: the trigger of the same meaning, or
// none where the state waits with nothing to start.
constexpr std::array<std::optional<T>, 28> kStateWork{
    T::state_initialize,
    T::state_load_config,
    T::state_load_config_success,
    std::nullopt,  // load_config_fail
    T::state_load_asset_config,
    T::state_load_asset_config_success,
    T::state_load_asset,
    T::state_load_asset_success,
    T::state_connect,
    T::state_connect_waiting,
    T::state_connect_success,
    T::state_connect_fail,
    T::state_load_module_list,
    T::state_login,
    T::state_login_social,
    T::state_login_waiting,
    T::state_login_success,
    T::state_login_error,
    T::state_register,
    T::state_update_username,
    std::nullopt,  // update_username_waiting
    T::state_update_username_success,
    T::state_update_username_fail,
    std::nullopt,  // ready
    T::state_logout,
    T::state_logout_success,
    T::state_disconnected,
    std::nullopt,  // error
};

}  // namespace

MainStateMachine::MainStateMachine() : MainStateMachine(common::MainStates::initialize) {}

MainStateMachine::MainStateMachine(common::MainStates initial) : _states(initial) {
    log::info("MainStateMachine");
    configure();
}

void MainStateMachine::configure() {
    for (const auto& permit : kPermits) {
        _states.configure(permit.from).permit(permit.trigger, permit.to);
    }
    const auto sc = [this](const Transition& t) { stateChanged(t); };
    const auto run = [](auto action) { return [action](const Transition&) { action(); }; };

    _states.configure(S::initialize).onEntry(sc).onEntryFrom(T::event_register_module, run([this] {
                                                                 OnActionRegisterModule();
                                                             }));
    for (S s : {S::load_config, S::load_config_success, S::load_config_fail, S::load_asset_config,
                S::load_asset_config_success, S::load_asset, S::load_asset_success, S::connect,
                S::connect_waiting, S::connect_fail, S::load_module_list, S::login_waiting,
                S::login_error, S::update_username, S::update_username_success,
                S::update_username_fail, S::logout, S::logout_success}) {
        _states.configure(s).onEntry(sc);
    }
    _states.configure(S::connect_success)
        .onEntryFrom(T::state_connect_success, sc)
        .onEntryFrom(T::action_disconnect, run([this] { OnActionDisconnect(); }));

    const auto loadModule = [this](const common::LoadModuleItem& item, const Transition&) {
        OnLoadModule(item);
    };
    _states.configure(S::login)
        .onEntryFrom(T::state_login, sc)
        .onEntryFrom(T::action_login, run([this] { OnLogin(); }))
        .onEntryFrom(_loadModuleTrigger, loadModule);
    _states.configure(S::login_social)
        .onEntryFrom(T::state_login_social, sc)
        .onEntryFrom(T::action_login, run([this] { OnLogin(); }));
    _states.configure(S::login_success)
        .onEntryFrom(T::state_login_success, sc)
        .onEntryFrom(T::action_load_default_context, run([this] { OnLoadDefaultModule(); }))
        .onEntryFrom(_loadModuleTrigger, loadModule);
    _states.configure(S::register_)
        .onEntryFrom(_loadRegisterModuleTrigger,
                     [this](const std::string& value, const Transition&) {
                         OnLoadRegisterUserModule(value);
                     })
        .onEntryFrom(_loadModuleTrigger, loadModule);
    _states.configure(S::update_username_waiting)
        .onEntryFrom(
            _updateUserNameWaitingTrigger,
            [this](const std::string& name, const Transition&) { OnUpdateUserName(name); });
    _states.configure(S::ready)
        .onEntryFrom(T::state_ready, sc)
        .onEntryFrom(_loadModuleTrigger, loadModule)
        .onEntryFrom(
            _getUserProfileTrigger,
            [this](const std::string& key, const Transition&) { OnActionUserProfile(key); })
        .onEntryFrom(_getUserCoinTrigger,
                     [this](const std::string& key, const Transition&) { OnActionUserCoin(key); })
        .onEntryFrom(T::action_user_log, run([this] { OnUserLog(); }))
        .onEntryFrom(_updatePasswordTrigger,
                     [this](const protocol::PasswordItem& item, const Transition&) {
                         OnActionUpdatePassword(item);
                     });
    _states.configure(S::disconnected).onEntry(sc).onEntryFrom(T::action_reconnect, run([this] {
                                                                   OnActionReconnect();
                                                               }));

    _states.onUnhandledTrigger([](S state, T trigger) {
        log::info("UnhandledTrigger: State: " + fsm::describe(state) +
                  ", Trigger: " + fsm::describe(trigger));
    });
}

std::string MainStateMachine::current() const {
    return fsm::describe(_states.state());
}

void MainStateMachine::dispatch(ioc::EventKeyView key, std::any data) {
    if (dispatcher) {
        dispatcher->dispatch(key, std::move(data));
    }
}

void MainStateMachine::announce(common::MainStates entered, ioc::EventKeyView work, std::any data) {
    const auto mark = ++announcements_;
    dispatch(ioc::keyOf(T::action_state_change), entered);
    // A listener may have fired the next trigger already; the nested
    // transition has then named its own work, and this state's must not run
    // a second time.
    if (announcements_ != mark || !_states.isInState(entered)) {
        return;
    }
    dispatch(work, std::move(data));
}

void MainStateMachine::stateChanged(const Transition& transition) {
    const common::MainStates entered = transition.destination;
    const std::string name = fsm::describe(entered);
    log::info("MainStateMachine:: stateChanged  current state:: " + name +
              " code:: " + std::to_string(static_cast<int>(entered)) + " " + name);
    const auto work = kStateWork[static_cast<std::size_t>(entered)];
    if (!work) {
        ++announcements_;
        dispatch(ioc::keyOf(T::action_state_change), entered);
        return;
    }
    announce(entered, ioc::keyOf(*work), {});
}

void MainStateMachine::ActionFire(common::MainTrigger trigger) {
    log::info("MainStateMachine:: ActionFire current State:: " + current());
    _states.fire(trigger);
}

void MainStateMachine::StateFire(common::MainTrigger trigger) {
    log::info("MainStateMachine:: StateFire  Current State:: " + current() +
              " trigger To:: " + fsm::describe(trigger));
    _states.fire(trigger);
}

void MainStateMachine::LoadContext(const common::LoadModuleItem& item) {
    _states.fire(_loadModuleTrigger, item);
}

void MainStateMachine::UpdateUserName(const std::string& username) {
    _states.fire(_updateUserNameWaitingTrigger, username);
}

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

void MainStateMachine::OnLogin() {
    log::info("MainStateMachine:: OnLogin:: " + current());
    dispatch(ioc::keyOf(protocol::ClientOperationCode::Login));
}

void MainStateMachine::OnLoadModule(const common::LoadModuleItem& item) {
    log::info("MainStateMachine:: OnLoadModule:: " + current() +
              " Module Key:: " + std::to_string(item.ModuleCode));
    dispatch(common::QRContextEvent::ADD, item);
}

void MainStateMachine::OnLoadDefaultModule() {
    log::info("MainStateMachine:: OnLoadDefaultModule:: " + current());
    dispatch(common::QRContextEvent::LOAD_DEFAULT);
}

void MainStateMachine::OnLoadRegisterUserModule(const std::string& defaultValue) {
    log::info("MainStateMachine:: OnLoadRegisterUserModule:: " + current() +
              " defaultValue:: " + defaultValue);
    announce(common::MainStates::register_, ioc::keyOf(T::state_register), defaultValue);
}

void MainStateMachine::OnUpdateUserName(const std::string& username) {
    log::info("MainStateMachine:: OnUpdateUserName:: " + current() + " username:: " + username);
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

void MainStateMachine::OnActionUpdatePassword(const protocol::PasswordItem& item) {
    log::info("MainStateMachine:: OnActionUpdatePassword:: " + current());
    dispatch(ioc::keyOf(T::action_update_password), item);
}

void MainStateMachine::OnUserLog() {
    log::info("MainStateMachine:: OnUserLog:: " + current());
    dispatch(ioc::keyOf(protocol::ClientOperationCode::UserLogList));
}

void MainStateMachine::OnActionDisconnect() {
    log::info("MainStateMachine:: OnActionDisconnect:: " + current());
    dispatch(ioc::keyOf(T::action_disconnect));
}

void MainStateMachine::OnActionReconnect() {
    log::info("MainStateMachine:: OnActionReconnect:: " + current());
    dispatch(ioc::keyOf(T::action_reconnect));
}

void MainStateMachine::OnActionRegisterModule() {
    log::info("MainStateMachine:: OnActionRegisterModule:: " + current());
    dispatch(ioc::keyOf(T::event_register_module));
}

}  // namespace quorva::main
