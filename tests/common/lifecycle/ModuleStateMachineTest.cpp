/*
 * Checks the life cycle's transition table on a machine without a module around it. Each row
 * drives a new machine along a path, fires one more trigger and compares the state, the dispatched
 * events and the warning. A permitted trigger dispatches an event under its own name, while a
 * refused one leaves the state alone and logs a warning. The error trigger is special: from the
 * pack loading state it does change the state, yet it warns and dispatches nothing.
 */
#include <gtest/gtest.h>

#include "common/lifecycle/ModuleStateMachine.h"
#include "platform/ioc/Injector.h"
#include "tests/common/context/ContextFixture.h"

namespace quorva::common::testing {
namespace {

using T = ModuleTrigger;
using S = ModuleStates;

TEST(ModuleStateMachine, PermitsOnlyTheRoadAndReportsOtherTriggers) {
    struct Row {
        std::vector<T> path;  // fired first
        T trigger;
        S after;
        std::vector<std::string> dispatched;  // by the last fire
        bool warned;
    };
    const std::vector<T> toConfig{T::module_state_load_asset_config};
    const std::vector<T> toLoad{T::module_state_load_asset_config,
                                T::module_state_load_asset_config_success,
                                T::module_state_load_asset};
    std::vector<T> toDone = toLoad;
    toDone.push_back(T::module_state_load_asset_success);
    // The initialize trigger is permitted in the initialize state, where it enters the same state
    // again and is dispatched. One step later it is refused, so there is no way back to the
    // beginning.
    const Row rows[] = {
        {{}, T::module_state_initialize, S::initialize, {"module_state_initialize"}, false},
        {{},
         T::module_state_load_asset_config,
         S::load_asset_config,
         {"module_state_load_asset_config"},
         false},
        {{}, T::module_state_error, S::initialize, {}, true},
        {toConfig, T::module_state_load_asset_success, S::load_asset_config, {}, true},
        {toConfig, T::module_state_error, S::load_asset_config, {}, true},
        {toConfig, T::module_state_initialize, S::load_asset_config, {}, true},
        {toLoad,
         T::module_state_load_asset_success,
         S::load_asset_success,
         {"module_state_load_asset_success"},
         false},
        // Only for broken views, with the same warning naming the state it left.
        {toLoad, T::module_state_error, S::module_error, {}, true},
        {toDone, T::module_state_load_asset_success, S::load_asset_success, {}, true},
        {toDone, T::module_state_load_asset_config_success, S::load_asset_success, {}, true},
        {toDone, T::module_state_error, S::load_asset_success, {}, true},
    };
    for (const auto& row : rows) {
        // Every row gets its own injector, dispatcher and machine, so it begins in initialize
        // whatever the row before did.
        auto injector = std::make_shared<ioc::Injector>();
        auto dispatcher = std::make_shared<ioc::EventDispatcher>();
        injector->bindValue<ioc::EventDispatcher>(dispatcher);
        std::vector<std::string> dispatched;
        // Listening to all trigger names makes an unexpected event fail the comparison as well as
        // a missing one.
        for (std::size_t i = 0; i < fsm::EnumNames<T>::value.size(); ++i) {
            const auto name = fsm::EnumNames<T>::value[i];
            dispatcher->addListener(name, [&dispatched, name] { dispatched.emplace_back(name); });
        }
        auto machine = injector->make<ModuleStateMachine>();
        for (T t : row.path) {
            machine->StateFire(t);
        }
        dispatched.clear();
        // Must be read before the fire, because the warning names the state from which the trigger
        // was fired.
        const S before = machine->States().state();
        LogLines log;

        machine->StateFire(row.trigger);

        const std::string where = fsm::describe(row.trigger);
        EXPECT_EQ(machine->States().state(), row.after) << where;
        EXPECT_EQ(dispatched, row.dispatched) << where;
        const std::string warning = "ModuleStateMachine:: Error " + fsm::describe(before);
        EXPECT_EQ(log.has(warning), row.warned) << where;
    }
}

TEST(ModuleStateMachine, LogsItsStartAndEveryEntry) {
    // The recorder must exist before the machine, which logs its first line while it is being
    // made.
    LogLines log;
    auto injector = std::make_shared<ioc::Injector>();
    injector->bindValue<ioc::EventDispatcher>(std::make_shared<ioc::EventDispatcher>());
    auto machine = injector->make<ModuleStateMachine>();
    machine->StateFire(T::module_state_load_asset_config);
    // The wish is logged before the change and the entry after it. The comparison is exact, down
    // to the space that ends the last line.
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"ModuleStateMachine:: initialize",
                                        "StateFire - Current State:: initialize Want Change to "
                                        "module_state_load_asset_config",
                                        "ModuleStateMachine:: stateChanged load_asset_config "}));
}

}  // namespace
}  // namespace quorva::common::testing
