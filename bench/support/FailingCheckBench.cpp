// A check that always fails, so that the test command sees a failed check
// fail its test (the test expects this one to fail).
#include "bench/support/Checks.h"

namespace {

void AFailedCheck(benchmark::State& state) {
    for (auto _ : state) {
        quorva::bench::failCheck(state, "planted");
        break;
    }
}
BENCHMARK(AFailedCheck);

}  // namespace
