#include <benchmark/benchmark.h>

#include <array>

#include "platform/render/Painter.h"

namespace quorva::render {
namespace {

// 500 overlapping translucent quads on a phone-landscape surface, off screen.
void drawQuadsOffscreen(benchmark::State& state) {
    auto surface = OffscreenSurface::create(1280, 720);
    if (!surface) {
        state.SkipWithError("no off-screen surface");
        return;
    }
    Painter painter(*surface);
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        painter.clear({0.1f, 0.1f, 0.2f, 1});
        for (int i = 0; i < count; ++i) {
            const float x = static_cast<float>((i * 37) % 1180);
            const float y = static_cast<float>((i * 53) % 640);
            painter.fillQuad(
                {Point{x, y}, Point{x + 100, y}, Point{x + 100, y + 80}, Point{x, y + 80}},
                {0.8f, 0.4f, 0.2f, 0.5f});
        }
        surface->present();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(drawQuadsOffscreen)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorva::render
