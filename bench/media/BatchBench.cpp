// A 1280x720 screen of 500 sprites from one sheet, drawn by the scene renderer (which batches
// quads of one texture into one geometry call), beside a plain loop drawing the same quads with
// one SDL call each.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"
#include "platform/render/ImageTexture.h"
#include "platform/render/SceneRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace quorva::render {
namespace {

constexpr int kSide = 64;

image::Image sheetPicture() {
    image::Image img{kSide, kSide, std::vector<std::uint8_t>(kSide * kSide * 4)};
    for (std::size_t i = 0; i < img.pixels.size(); i += 4) {
        const auto p = i / 4;
        img.pixels[i] = static_cast<std::uint8_t>(p % kSide * 4);
        img.pixels[i + 1] = static_cast<std::uint8_t>(p / kSide * 4);
        img.pixels[i + 2] = 128;
        img.pixels[i + 3] = 220;
    }
    return img;
}

// Where element i sits (left, top in surface pixels) and its size.
SDL_FRect placeOf(int i) {
    return {static_cast<float>((i * 37) % 1180), static_cast<float>((i * 53) % 640), 100, 40};
}

void batchedScreenOf500Sprites(benchmark::State& state) {
    auto surface = OffscreenSurface::create(1280, 720);
    auto fonts = FontLibrary::create();
    if (!surface || !fonts) {
        state.SkipWithError("no off-screen surface");
        return;
    }
    const auto texture = std::make_shared<const ImageTexture>("sheet", sheetPicture());
    const ui::SpritePtr sprite = ImageTexture::sprite(texture);
    engine::ManualClock clock;
    engine::Scene scene(clock);
    auto& canvas = scene.createObject("Canvas");
    canvas.addComponent<ui::Canvas>().setScreenSize({1280, 720});
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto& o = canvas.createChild("e" + std::to_string(i));
        const SDL_FRect r = placeOf(i);
        ui::Anchoring a;
        a.anchorMin = a.anchorMax = {0, 1};
        a.pivot = {0, 1};
        a.anchoredPosition = {r.x, -r.y};
        a.sizeDelta = {r.w, r.h};
        ui::RectTransform::of(o).setAnchoring(a);
        o.addComponent<ui::Image>().setSprite(sprite);
    }
    SceneRenderer renderer(*surface, *fonts);
    engine::runFrames(scene, clock, 1.0 / 60);
    renderer.render(scene);
    const std::size_t before = renderer.geometryCalls();
    for (auto _ : state) {
        renderer.render(scene);
        SDL_RenderFlush(surface->renderer());  // the off-screen surface draws now
    }
    state.counters["calls/frame"] = static_cast<double>(renderer.geometryCalls() - before) /
                                    static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(batchedScreenOf500Sprites)->Arg(500)->Unit(benchmark::kMillisecond);

void sameQuadsOneSdlCallEach(benchmark::State& state) {
    auto surface = OffscreenSurface::create(1280, 720);
    if (!surface) {
        state.SkipWithError("no off-screen surface");
        return;
    }
    SDL_Renderer* r = surface->renderer();
    const image::Image picture = sheetPicture();
    SDL_Texture* texture =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    SDL_UpdateTexture(texture, nullptr, picture.pixels.data(), static_cast<int>(picture.pitch()));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const int count = static_cast<int>(state.range(0));
    static constexpr int kIndices[] = {0, 1, 2, 0, 2, 3};
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (int i = 0; i < count; ++i) {
            const SDL_FRect q = placeOf(i);
            const SDL_Color white{255, 255, 255, 255};
            const std::array<SDL_Vertex, 4> v{{{{q.x, q.y}, white, {0, 0}},
                                               {{q.x + q.w, q.y}, white, {1, 0}},
                                               {{q.x + q.w, q.y + q.h}, white, {1, 1}},
                                               {{q.x, q.y + q.h}, white, {0, 1}}}};
            SDL_RenderGeometry(r, texture, v.data(), 4, kIndices, 6);
        }
        SDL_RenderFlush(r);
    }
    SDL_DestroyTexture(texture);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(sameQuadsOneSdlCallEach)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorva::render
