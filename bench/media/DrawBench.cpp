#include <benchmark/benchmark.h>

#include <array>

#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"
#include "platform/render/Painter.h"
#include "platform/render/SceneRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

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

// A screen of 500 UI elements (images and texts) drawn off screen.
void drawScreenOffscreen(benchmark::State& state) {
    auto surface = OffscreenSurface::create(1280, 720);
    auto fonts = FontLibrary::create();
    if (!surface || !fonts || !fonts->addDefaultFonts()) {
        state.SkipWithError("no off-screen surface or fonts");
        return;
    }
    engine::ManualClock clock;
    engine::Scene scene(clock);
    auto& canvas = scene.createObject("Canvas");
    canvas.addComponent<ui::Canvas>().setScreenSize({1280, 720});
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto& o = canvas.createChild("e" + std::to_string(i));
        ui::Anchoring a;
        a.anchorMin = a.anchorMax = a.pivot = {0, 0};
        a.anchoredPosition = {static_cast<float>((i * 37) % 1180),
                              static_cast<float>((i * 53) % 640)};
        a.sizeDelta = {100, 40};
        ui::RectTransform::of(o).setAnchoring(a);
        if (i % 5 == 0) {
            o.addComponent<ui::Text>().setText("Player " + std::to_string(i));
        } else {
            o.addComponent<ui::Image>().setColor({0.8f, 0.4f, 0.2f, 0.8f});
        }
    }
    SceneRenderer renderer(*surface, *fonts);
    engine::runFrames(scene, clock, 1.0 / 60);
    for (auto _ : state) {
        renderer.render(scene);
        surface->present();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(drawScreenOffscreen)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorva::render
