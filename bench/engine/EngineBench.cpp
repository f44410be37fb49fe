#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"

namespace quorva::engine {
namespace {

struct Host : Component {};

Routine sleeper() {
    for (;;) {
        co_await waitSeconds(1.0e6f);
    }
}

Routine everyFrame(long* resumes) {
    for (;;) {
        co_await waitNextFrame();
        ++*resumes;
    }
}

Routine shortWaits(long* resumes) {
    for (;;) {
        co_await waitSeconds(0.01f);
        ++*resumes;
    }
}

// 10,000 objects as 100 roots of 99 children each; one host component on
// each of the first `hosts` objects.
struct World {
    explicit World(int hosts) {
        for (int r = 0; r < 100; ++r) {
            GameObject& root = scene.createObject("root" + std::to_string(r));
            objects.push_back(&root);
            for (int c = 0; c < 99; ++c) {
                objects.push_back(&root.createChild("child" + std::to_string(c)));
            }
        }
        for (int i = 0; i < hosts; ++i) {
            this->hosts.push_back(&objects[static_cast<std::size_t>(i)]->addComponent<Host>());
        }
        frame();  // starts the hosts
    }
    void frame() {
        clock.advance(1.0 / 60.0);
        scene.frame();
    }

    ManualClock clock;
    Scene scene{clock};
    std::vector<GameObject*> objects;
    std::vector<Host*> hosts;
};

// One frame of an idle scene whose routines all sleep on timed waits that are
// not due; the argument is the number of sleeping routines.
void IdleFrame(benchmark::State& state) {
    World world(1000);
    const auto routines = static_cast<std::size_t>(state.range(0));
    for (std::size_t i = 0; i < routines; ++i) {
        world.hosts[i % world.hosts.size()]->startRoutine(sleeper());
    }
    for (auto _ : state) {
        world.frame();
    }
    state.counters["routines"] = static_cast<double>(world.scene.scheduler().activeCount());
}
BENCHMARK(IdleFrame)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000);

// One frame that resumes 1,000 routines waiting for the next frame.
void ResumeNextFrame(benchmark::State& state) {
    World world(1000);
    long resumes = 0;
    for (Host* host : world.hosts) {
        host->startRoutine(everyFrame(&resumes));
    }
    for (auto _ : state) {
        world.frame();
    }
    state.counters["resumes/frame"] =
        benchmark::Counter(static_cast<double>(resumes) / static_cast<double>(state.iterations()));
}
BENCHMARK(ResumeNextFrame);

// One frame that resumes 1,000 routines whose timed waits are due.
void ResumeTimed(benchmark::State& state) {
    World world(1000);
    long resumes = 0;
    for (Host* host : world.hosts) {
        host->startRoutine(shortWaits(&resumes));
    }
    for (auto _ : state) {
        world.frame();
    }
    state.counters["resumes/frame"] =
        benchmark::Counter(static_cast<double>(resumes) / static_cast<double>(state.iterations()));
}
BENCHMARK(ResumeTimed);

// Starts 100,000 routines in long timed waits, runs a frame and stops them
// all; reports the heap still in use afterwards against before the start.
void StartStopWaiting(benchmark::State& state) {
    World world(1000);
    constexpr std::size_t kRoutines = 100000;
    std::vector<RoutineHandle> handles;
    handles.reserve(kRoutines);
    double leftBytes = 0;
    double leftWaits = 0;
    for (auto _ : state) {
        const auto before = mallinfo2().uordblks;
        for (std::size_t i = 0; i < kRoutines; ++i) {
            handles.push_back(world.hosts[i % world.hosts.size()]->startRoutine(sleeper()));
        }
        world.frame();
        for (auto& handle : handles) {
            handle.stop();
        }
        handles.clear();
        world.frame();
        leftWaits = static_cast<double>(world.scene.scheduler().timedWaitCount());
        leftBytes = static_cast<double>(mallinfo2().uordblks) - static_cast<double>(before);
    }
    state.counters["bytes_left"] = leftBytes;
    state.counters["timed_waits_left"] = leftWaits;
}
BENCHMARK(StartStopWaiting)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace quorva::engine
