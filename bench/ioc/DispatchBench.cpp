/*
 * Measures how long an event dispatch takes and how often it allocates, once within a single
 * context and once across ten contexts that share a tree. Each case sets up its contexts and
 * listeners and wraps one dispatch in a lambda. That lambda goes first to checkAllocations, which
 * fails the case above a given limit, and then into the timed loop, so counting never disturbs the
 * timing.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/Checks.h"
#include "platform/ioc/Context.h"

namespace quorva::ioc {
namespace {

// Takes one dependency from the injector and reads it in execute(), so the timed dispatch includes
// the cost of an injection.
struct Touch : Command {
    std::shared_ptr<EventDispatcher> injected;
    void inject(Injector& injector) { injected = injector.get<EventDispatcher>(); }
    void execute() override { benchmark::DoNotOptimize(injected.get()); }
};

// Runs a batch of dispatches outside the timed loop and fails the case when
// one dispatch allocates more than `allowed` times.
template <class F>
void checkAllocations(benchmark::State& state, F dispatch, std::size_t allowed) {
    constexpr int batch = 1000;
    dispatch();  // first use of lazily grown tables
    const std::size_t before = quorva::bench::allocationCount();
    for (int i = 0; i < batch; ++i) {
        dispatch();
    }
    // An average kept as a fraction: with a limit of 1, a batch of 1,000 dispatches passes at
    // 1,000 allocations and fails at 1,001, which gives 1.001.
    const double perDispatch =
        static_cast<double>(quorva::bench::allocationCount() - before) / batch;
    state.counters["allocs_per_dispatch"] = perDispatch;
    if (perDispatch > static_cast<double>(allowed)) {
        quorva::bench::failCheck(state,
                                 "a dispatch allocates " + std::to_string(perDispatch) + " times");
    }
}

void CommandAndTenListeners(benchmark::State& state) {
    Context context(std::make_shared<ContextTree>());
    context.start();
    context.commandBinder().bind<Touch>("module_state_load_asset_config");
    int heard = 0;
    for (int i = 0; i < 10; ++i) {
        context.dispatcher().addListener("module_state_load_asset_config",
                                         [&](const Event&) { ++heard; });
    }
    const auto dispatch = [&] {
        context.dispatcher().dispatch("module_state_load_asset_config", 42);
    };
    // Checked with the ten listeners in place, so calling them has to fit within the same single
    // allocation.
    checkAllocations(state, dispatch, 1);  // the command itself
    for (auto _ : state) {
        dispatch();
    }
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(CommandAndTenListeners);

void BridgedAcrossTenContexts(benchmark::State& state) {
    auto tree = std::make_shared<ContextTree>();
    std::vector<std::unique_ptr<Context>> contexts;
    int heard = 0;
    for (int i = 0; i < 10; ++i) {
        contexts.push_back(std::make_unique<Context>(tree));
        contexts.back()->start();
        contexts.back()->dispatcher().addListener("context_destroy_all_room",
                                                  [&](const Event&) { ++heard; });
    }
    // The name is bound on the bridge of the tree that all ten contexts were built with. The
    // dispatch then starts from just one of them, the fourth.
    tree->bridge().bind("context_destroy_all_room");
    const auto dispatch = [&] { contexts[3]->dispatcher().dispatch("context_destroy_all_room"); };
    // No command is bound here, so not even one allocation is allowed.
    checkAllocations(state, dispatch, 0);
    for (auto _ : state) {
        dispatch();
    }
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(BridgedAcrossTenContexts);

}  // namespace
}  // namespace quorva::ioc
