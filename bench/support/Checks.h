#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace quorva::bench {

// A benchmark's own check failed: the run ends with this message, and the
// benchmark's test fails on its "check failed: " (the library reports an
// error but still exits 0).
inline void failCheck(benchmark::State& state, const std::string& what) {
    state.SkipWithError(("check failed: " + what).c_str());
}

}  // namespace quorva::bench
