#include "account/users/UsersStateMachine.h"

#include <initializer_list>
#include <optional>
#include <utility>

#include "platform/log/Log.h"

namespace quorva::account {
namespace {

using S = UsersStates;
using T = UsersTrigger;

// One row per state: the triggers it permits and where each leads, and the
// trigger name its entry announces.
struct Row {
    S state;
    std::initializer_list<std::pair<T, S>> permits;
    std::optional<T> announces;
};

const Row kRows[] = {
    {S::initialize,
     {{T::state_initialize, S::initialize}, {T::state_asset_loading, S::asset_loading}},
     T::state_initialize},
    {S::asset_loading, {{T::state_asset_loaded, S::asset_loaded}}, T::state_asset_loading},
    {S::asset_loaded, {{T::state_ready, S::ready}}, T::state_asset_loaded},
    {S::ready, {{T::state_waiting, S::waiting}}, std::nullopt},
    {S::waiting, {{T::state_error, S::error}, {T::state_show, S::show}}, std::nullopt},
    {S::show,
     {{T::state_status, S::asset_loaded},
      {T::state_ndie, S::ndie},
      {T::state_achievement, S::achievement}},
     T::state_show},
    {S::error, {}, T::state_error},
};

const Row* rowOf(S state) {
    for (const auto& row : kRows) {
        if (row.state == state) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace

UsersStateMachine::UsersStateMachine() : states_(std::make_shared<UsersMachine>(S::initialize)) {
    auto& m = *states_;
    for (const auto& row : kRows) {
        auto c = m.configure(row.state);
        for (const auto& [trigger, next] : row.permits) {
            c.permit(trigger, next);
        }
        const S state = row.state;
        auto entry = [this, state](const UsersMachine::TransitionType&) { Entered(state); };
        if (state == S::initialize) {
            c.onEntryFrom(T::state_initialize, entry);
        } else {
            c.onEntry(entry);
        }
    }
    m.onUnhandledTrigger([](S, T) {});
}

void UsersStateMachine::StateFire(UsersTrigger trigger) {
    log::info("StateFire:: " + fsm::describe(trigger));
    states_->fire(trigger);
}

void UsersStateMachine::ShowUserInfo(const std::string& userKey) {
    states_->fire(_showUserInfoTrigger, userKey);
}

void UsersStateMachine::ShowAchievement(const std::string& userKey) {
    if (Dispatcher) {
        Dispatcher->dispatch(fsm::enumName(T::state_achievement), userKey);
    }
}

void UsersStateMachine::Entered(UsersStates state) {
    log::info("UsersStateMachine Entered:: " + fsm::describe(state));
    const Row* row = rowOf(state);
    if (Dispatcher && row != nullptr && row->announces) {
        Dispatcher->dispatch(fsm::enumName(*row->announces));
    }
}

}  // namespace quorva::account
