// A 1280x720 screen of 500 sprites from one sheet, drawn by the scene renderer (which batches
// quads of one texture into one geometry call), beside a plain loop drawing the same quads with
// one SDL call each; and a screen of 500 mixed elements (sprites of one sheet, texts and
// nine-slice panels) beside a plain loop drawing as many quads with the same textures.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_ttf.h>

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

// Element i of a screen: a child of the canvas at its place.
engine::GameObject& placedChild(engine::GameObject& canvas, int i) {
    auto& o = canvas.createChild("e" + std::to_string(i));
    const SDL_FRect r = placeOf(i);
    ui::Anchoring a;
    a.anchorMin = a.anchorMax = {0, 1};
    a.pivot = {0, 1};
    a.anchoredPosition = {r.x, -r.y};
    a.sizeDelta = {r.w, r.h};
    ui::RectTransform::of(o).setAnchoring(a);
    return o;
}

// The whole scene drawn once an iteration, with its geometry calls a frame.
void renderFrames(benchmark::State& state, OffscreenSurface& surface, FontLibrary& fonts,
                  engine::Scene& scene, engine::ManualClock& clock) {
    SceneRenderer renderer(surface, fonts);
    engine::runFrames(scene, clock, 1.0 / 60);
    renderer.render(scene);
    const std::size_t before = renderer.geometryCalls();
    for (auto _ : state) {
        renderer.render(scene);
        SDL_RenderFlush(surface.renderer());  // the off-screen surface draws now
    }
    state.counters["calls/frame"] = static_cast<double>(renderer.geometryCalls() - before) /
                                    static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * state.range(0));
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
        auto& o = placedChild(canvas, i);
        o.addComponent<ui::Image>().setSprite(sprite);
    }
    renderFrames(state, *surface, *fonts, scene, clock);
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

// Element i of the mixed screen: a sprite (i % 5 < 3), a text (3) or a nine-slice panel (4).
enum class Kind { Sprite, Text, Panel };
Kind kindOf(int i) {
    return i % 5 < 3 ? Kind::Sprite : (i % 5 == 3 ? Kind::Text : Kind::Panel);
}
constexpr float kBorder = 8;  // panel borders, texture pixels

std::string labelOf(int i) {
    return "Player " + std::to_string(i);
}

void mixedScreenOf500Elements(benchmark::State& state) {
    auto surface = OffscreenSurface::create(1280, 720);
    auto fonts = FontLibrary::create();
    if (!surface || !fonts || !fonts->addDefaultFonts()) {
        state.SkipWithError("no off-screen surface or fonts");
        return;
    }
    const auto texture = std::make_shared<const ImageTexture>("sheet", sheetPicture());
    const ui::SpritePtr sprite = ImageTexture::slice(texture, "icon", {0, 0, 32, 32});
    auto panel = std::make_shared<ui::Sprite>(
        *ImageTexture::slice(texture, "panel", {32, 0, 32, 32}, {0.5F, 0.5F}));
    panel->border = {kBorder, kBorder, kBorder, kBorder};
    engine::ManualClock clock;
    engine::Scene scene(clock);
    auto& canvas = scene.createObject("Canvas");
    canvas.addComponent<ui::Canvas>().setScreenSize({1280, 720});
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto& o = placedChild(canvas, i);
        switch (kindOf(i)) {
            case Kind::Sprite:
                o.addComponent<ui::Image>().setSprite(sprite);
                break;
            case Kind::Text:
                o.addComponent<ui::Text>().setText(labelOf(i));
                break;
            case Kind::Panel: {
                auto& image = o.addComponent<ui::Image>();
                image.setSprite(panel);
                image.setType(ui::ImageType::Sliced);
                break;
            }
        }
    }
    renderFrames(state, *surface, *fonts, scene, clock);
}
BENCHMARK(mixedScreenOf500Elements)->Arg(500)->Unit(benchmark::kMillisecond);

// The same elements as quads drawn one SDL call each: a sprite or a text one quad (each text its
// own line texture), a panel its nine.
void sameMixedQuadsOneSdlCallEach(benchmark::State& state) {
    auto surface = OffscreenSurface::create(1280, 720);
    auto fonts = FontLibrary::create();
    if (!surface || !fonts || !fonts->addDefaultFonts()) {
        state.SkipWithError("no off-screen surface or fonts");
        return;
    }
    SDL_Renderer* r = surface->renderer();
    const image::Image picture = sheetPicture();
    SDL_Texture* sheet =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    SDL_UpdateTexture(sheet, nullptr, picture.pixels.data(), static_cast<int>(picture.pitch()));
    SDL_SetTextureBlendMode(sheet, SDL_BLENDMODE_BLEND);
    const int count = static_cast<int>(state.range(0));
    TTF_Font* font = fonts->font("DejaVuSans", false, false, 14);
    std::vector<SDL_Texture*> labels(static_cast<std::size_t>(count), nullptr);
    std::vector<SDL_Point> labelSizes(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (kindOf(i) != Kind::Text || !font) {
            continue;
        }
        SDL_Surface* glyphs =
            TTF_RenderUTF8_Blended(font, labelOf(i).c_str(), SDL_Color{255, 255, 255, 255});
        if (glyphs) {
            labels[static_cast<std::size_t>(i)] = SDL_CreateTextureFromSurface(r, glyphs);
            labelSizes[static_cast<std::size_t>(i)] = {glyphs->w, glyphs->h};
            SDL_FreeSurface(glyphs);
        }
    }
    static constexpr int kIndices[] = {0, 1, 2, 0, 2, 3};
    const SDL_Color white{255, 255, 255, 255};
    const auto quad = [&](SDL_Texture* t, SDL_FRect q, SDL_FRect uv) {
        const std::array<SDL_Vertex, 4> v{
            {{{q.x, q.y}, white, {uv.x, uv.y}},
             {{q.x + q.w, q.y}, white, {uv.x + uv.w, uv.y}},
             {{q.x + q.w, q.y + q.h}, white, {uv.x + uv.w, uv.y + uv.h}},
             {{q.x, q.y + q.h}, white, {uv.x, uv.y + uv.h}}}};
        SDL_RenderGeometry(r, t, v.data(), 4, kIndices, 6);
    };
    const float unit = 1.0F / kSide;
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (int i = 0; i < count; ++i) {
            const SDL_FRect e = placeOf(i);
            switch (kindOf(i)) {
                case Kind::Sprite:
                    quad(sheet, e, {0, 0.5F, 0.5F, 0.5F});
                    break;
                case Kind::Text: {
                    const SDL_Point size = labelSizes[static_cast<std::size_t>(i)];
                    quad(labels[static_cast<std::size_t>(i)],
                         {e.x, e.y, static_cast<float>(size.x), static_cast<float>(size.y)},
                         {0, 0, 1, 1});
                    break;
                }
                case Kind::Panel: {
                    const float xs[] = {e.x, e.x + kBorder, e.x + e.w - kBorder, e.x + e.w};
                    const float ys[] = {e.y, e.y + kBorder, e.y + e.h - kBorder, e.y + e.h};
                    const float us[] = {0.5F, 0.5F + kBorder * unit, 1 - kBorder * unit, 1};
                    const float vs[] = {0.5F, 0.5F + kBorder * unit, 1 - kBorder * unit, 1};
                    for (int y = 0; y < 3; ++y) {
                        for (int x = 0; x < 3; ++x) {
                            quad(sheet, {xs[x], ys[y], xs[x + 1] - xs[x], ys[y + 1] - ys[y]},
                                 {us[x], vs[y], us[x + 1] - us[x], vs[y + 1] - vs[y]});
                        }
                    }
                    break;
                }
            }
        }
        SDL_RenderFlush(r);
    }
    for (SDL_Texture* t : labels) {
        if (t) {
            SDL_DestroyTexture(t);
        }
    }
    SDL_DestroyTexture(sheet);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(sameMixedQuadsOneSdlCallEach)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorva::render
