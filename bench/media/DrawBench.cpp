/*
 * Times one off-screen frame at two levels: translucent quads handed straight to a Painter, and a
 * scene of UI elements drawn through the shared frame loop. Both build their screen once, before
 * timing starts, and return at once on null, since makeScreen has then already marked the
 * benchmark as skipped. The argument is the number of quads or elements, and throughput is counted
 * in those.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "bench/media/ScreenFixture.h"
#include "platform/render/Painter.h"
#include "platform/ui/Graphic.h"

namespace quorva::render {
namespace {

using namespace bench;

// 500 overlapping translucent quads on a phone-landscape surface, off screen.
void drawQuadsOffscreen(benchmark::State& state) {
    const auto screen = makeScreen(state, false);
    if (!screen) {
        return;
    }
    Painter painter(*screen->surface);
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        painter.clear({0.1f, 0.1f, 0.2f, 1});
        for (int i = 0; i < count; ++i) {
            // The factors 37 and 53 scatter the quads the same way on each run: i = 40 gives 1480
            // % 1180 = 300 and 2120 % 640 = 200. The farthest corner is 1279, 719, so no quad
            // leaves the 1280x720 surface.
            const float x = static_cast<float>((i * 37) % 1180);
            const float y = static_cast<float>((i * 53) % 640);
            painter.fillQuad(
                {Point{x, y}, Point{x + 100, y}, Point{x + 100, y + 80}, Point{x, y + 80}},
                {0.8f, 0.4f, 0.2f, 0.5f});
        }
        SDL_RenderFlush(screen->surface->renderer());  // the off-screen surface draws now
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(drawQuadsOffscreen)->Arg(500)->Unit(benchmark::kMillisecond);

// A screen of 500 UI elements (images and texts) drawn off screen.
void drawScreenOffscreen(benchmark::State& state) {
    const auto screen = makeScreen(state, true);
    if (!screen) {
        return;
    }
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto& o = placedChild(*screen->canvas, i);
        // One element in five is a text with its own string: 500 elements make 100 texts and 400
        // images.
        if (i % 5 == 0) {
            o.addComponent<ui::Text>().setText("Player " + std::to_string(i));
        } else {
            o.addComponent<ui::Image>().setColor({0.8f, 0.4f, 0.2f, 0.8f});
        }
    }
    renderFrames(state, *screen);
}
BENCHMARK(drawScreenOffscreen)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorva::render
