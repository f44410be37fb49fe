/*
 * Builds the screen that the drawing benchmarks share and runs the timed loop over it. A benchmark
 * calls makeScreen first, hangs elements under its canvas with placedChild, then hands the filled
 * screen to renderFrames.
 */
#include "bench/media/ScreenFixture.h"

#include <string>
#include <vector>

#include "platform/render/SceneRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace quorva::render::bench {

std::unique_ptr<Screen> makeScreen(benchmark::State& state, bool fonts) {
    auto screen = std::make_unique<Screen>();
    screen->surface = OffscreenSurface::create(kScreenWidth, kScreenHeight);
    screen->fonts = FontLibrary::create();
    // When `fonts` is false the && stops before addDefaultFonts, but the library must exist either
    // way, because renderFrames dereferences it.
    if (!screen->surface || !screen->fonts || (fonts && !screen->fonts->addDefaultFonts())) {
        state.SkipWithError("no off-screen surface or fonts");
        return nullptr;
    }
    // Points into the scene, which owns the object, so it is valid only as long as the Screen.
    screen->canvas = &screen->scene.createObject("Canvas");
    screen->canvas->addComponent<ui::Canvas>().setScreenSize({kScreenWidth, kScreenHeight});
    return screen;
}

image::Image sheetPicture() {
    image::Image img{kSheetSide, kSheetSide,
                     std::vector<std::uint8_t>(kSheetSide * kSheetSide * 4)};
    for (std::size_t i = 0; i < img.pixels.size(); i += 4) {
        const auto p = i / 4;
        // Red follows the column and green the row, 4 a step: pixel 70 is column 6, row 1, so red
        // 24 and green 4. The last step, 63 * 4 = 252, still fits a byte.
        img.pixels[i] = static_cast<std::uint8_t>(p % kSheetSide * 4);
        img.pixels[i + 1] = static_cast<std::uint8_t>(p / kSheetSide * 4);
        img.pixels[i + 2] = 128;
        img.pixels[i + 3] = 220;
    }
    return img;
}

SDL_Texture* uploadSheet(SDL_Renderer* renderer) {
    const image::Image picture = sheetPicture();
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, kSheetSide, kSheetSide);
    SDL_UpdateTexture(texture, nullptr, picture.pixels.data(), static_cast<int>(picture.pitch()));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

SDL_FRect placeOf(int i) {
    return {static_cast<float>((i * 37) % 1180), static_cast<float>((i * 53) % 640), 100, 40};
}

engine::GameObject& placedChild(engine::GameObject& canvas, int i) {
    auto& o = canvas.createChild("e" + std::to_string(i));
    const SDL_FRect r = placeOf(i);
    ui::Anchoring a;
    a.anchorMin = a.anchorMax = {0, 1};
    a.pivot = {0, 1};
    // placeOf counts y down from the top edge, while the anchored position counts up, hence the
    // minus: element 2 at 74, 106 gets (74, -106).
    a.anchoredPosition = {r.x, -r.y};
    a.sizeDelta = {r.w, r.h};
    ui::RectTransform::of(o).setAnchoring(a);
    return o;
}

void renderFrames(benchmark::State& state, Screen& screen) {
    SceneRenderer renderer(*screen.surface, *screen.fonts);
    // Steps the scene once and draws it once untimed, so work done only on a first drawing stays
    // out of the figures.
    engine::runFrames(screen.scene, screen.clock, 1.0 / 60);
    renderer.render(screen.scene);
    // geometryCalls is a running total, so the warm-up's share is subtracted: 30 further calls in
    // 10 iterations show as 3 a frame.
    const std::size_t before = renderer.geometryCalls();
    for (auto _ : state) {
        renderer.render(screen.scene);
        SDL_RenderFlush(screen.surface->renderer());  // the off-screen surface draws now
    }
    state.counters["calls/frame"] = static_cast<double>(renderer.geometryCalls() - before) /
                                    static_cast<double>(state.iterations());
    // Needs a benchmark registered with an Arg holding the element count.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace quorva::render::bench
