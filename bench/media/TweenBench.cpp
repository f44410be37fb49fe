/*
 * Times a single Tweener update while a fixed number of float tweens is running, with throughput
 * counted in tweens. They are started before the loop, so starting them costs nothing in the
 * result.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/tween/Tweener.h"

namespace quorva::tween {
namespace {

// One frame of 2,000 running tweens (endless ping-pong, so none finishes).
void updateRunningTweens(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    // Sized once and not grown later, because the tweens keep pointers to its elements.
    std::vector<float> values(count);
    Tweener tweener;
    for (std::size_t i = 0; i < count; ++i) {
        float* v = &values[i];
        tweener.start(Target::keyed(v),
                      to<float>([v] { return *v; }, [v](const float& x) { *v = x; }, 1.0f, 1.0),
                      Options().withLoops(-1, LoopType::PingPong));
    }
    for (auto _ : state) {
        tweener.update(1.0 / 60.0);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(updateRunningTweens)->Arg(2000);

}  // namespace
}  // namespace quorva::tween
