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

#include "bench/media/ScreenFixture.h"
#include "platform/render/ImageTexture.h"
#include "platform/ui/Graphic.h"

namespace quorva::render {
namespace {

using namespace bench;

void batchedScreenOf500Sprites(benchmark::State& state) {
    const auto screen = makeScreen(state, false);
    if (!screen) {
        return;
    }
    // All the images share this one texture through one sprite, which is what lets the renderer
    // put their quads into one call.
    const auto texture = std::make_shared<const ImageTexture>("sheet", sheetPicture());
    const ui::SpritePtr sprite = ImageTexture::sprite(texture);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto& o = placedChild(*screen->canvas, i);
        o.addComponent<ui::Image>().setSprite(sprite);
    }
    renderFrames(state, *screen);
}
BENCHMARK(batchedScreenOf500Sprites)->Arg(500)->Unit(benchmark::kMillisecond);

void sameQuadsOneSdlCallEach(benchmark::State& state) {
    const auto screen = makeScreen(state, false);
    if (!screen) {
        return;
    }
    SDL_Renderer* r = screen->surface->renderer();
    SDL_Texture* texture = uploadSheet(r);
    const int count = static_cast<int>(state.range(0));
    // Two triangles, 0-1-2 and 0-2-3, share the diagonal from the top left to the bottom right
    // corner of the four vertices below.
    static constexpr int kIndices[] = {0, 1, 2, 0, 2, 3};
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (int i = 0; i < count; ++i) {
            const SDL_FRect q = placeOf(i);
            // White vertices leave the texture's colours unchanged.
            const SDL_Color white{255, 255, 255, 255};
            const std::array<SDL_Vertex, 4> v{{{{q.x, q.y}, white, {0, 0}},
                                               {{q.x + q.w, q.y}, white, {1, 0}},
                                               {{q.x + q.w, q.y + q.h}, white, {1, 1}},
                                               {{q.x, q.y + q.h}, white, {0, 1}}}};
            SDL_RenderGeometry(r, texture, v.data(), 4, kIndices, 6);
        }
        // SDL may queue draw calls; flushing inside the loop makes each iteration pay for
        // submitting its own quads, not just for recording them.
        SDL_RenderFlush(r);
    }
    // Destroyed outside the timed loop and while screen still keeps the renderer alive, because a
    // texture must not outlive its renderer.
    SDL_DestroyTexture(texture);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(sameQuadsOneSdlCallEach)->Arg(500)->Unit(benchmark::kMillisecond);

// Element i of the mixed screen: a sprite (i % 5 < 3), a text (3) or a nine-slice panel (4).
enum class Kind { Sprite, Text, Panel };
// Of 500 elements, 300 are sprites, 100 texts and 100 panels. With nine quads to a panel, the
// plain loop draws 300 + 100 + 900 = 1,300 quads.
Kind kindOf(int i) {
    return i % 5 < 3 ? Kind::Sprite : (i % 5 == 3 ? Kind::Text : Kind::Panel);
}
constexpr float kBorder = 8;  // panel borders, texture pixels

// The number makes every label different, so no two texts can share a line texture. Both mixed
// cases take their labels from here and so draw the same words.
std::string labelOf(int i) {
    return "Player " + std::to_string(i);
}

void mixedScreenOf500Elements(benchmark::State& state) {
    const auto screen = makeScreen(state, true);
    if (!screen) {
        return;
    }
    const auto texture = std::make_shared<const ImageTexture>("sheet", sheetPicture());
    // Icon and panel are two slices of the same sheet, side by side, so switching between them
    // does not change the texture; only the texts bring in others.
    const ui::SpritePtr sprite = ImageTexture::slice(texture, "icon", {0, 0, 32, 32});
    // Copies the slice into a sprite of its own so that the borders can be set on it.
    auto panel = std::make_shared<ui::Sprite>(
        *ImageTexture::slice(texture, "panel", {32, 0, 32, 32}, {0.5F, 0.5F}));
    panel->border = {kBorder, kBorder, kBorder, kBorder};
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto& o = placedChild(*screen->canvas, i);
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
                // The borders matter only with this type, which draws the panel in nine parts
                // instead of stretching it as one.
                image.setType(ui::ImageType::Sliced);
                break;
            }
        }
    }
    renderFrames(state, *screen);
}
BENCHMARK(mixedScreenOf500Elements)->Arg(500)->Unit(benchmark::kMillisecond);

// The same elements as quads drawn one SDL call each: a sprite or a text one quad (each text its
// own line texture), a panel its nine.
void sameMixedQuadsOneSdlCallEach(benchmark::State& state) {
    const auto screen = makeScreen(state, true);
    if (!screen) {
        return;
    }
    SDL_Renderer* r = screen->surface->renderer();
    SDL_Texture* sheet = uploadSheet(r);
    const int count = static_cast<int>(state.range(0));
    TTF_Font* font = screen->fonts->font("DejaVuSans", false, false, 14);
    // Both vectors are indexed by element, not by text, so entries of sprites and panels stay null
    // and zero-sized. The same holds for texts if the font is missing or a label cannot be
    // rendered.
    std::vector<SDL_Texture*> labels(static_cast<std::size_t>(count), nullptr);
    std::vector<SDL_Point> labelSizes(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (kindOf(i) != Kind::Text || !font) {
            continue;
        }
        SDL_Surface* glyphs =
            TTF_RenderUTF8_Blended(font, labelOf(i).c_str(), SDL_Color{255, 255, 255, 255});
        if (glyphs) {
            // The texture gets its own copy of the pixels, so the surface can be freed at once,
            // after its size has been noted. All of this happens before timing starts.
            labels[static_cast<std::size_t>(i)] = SDL_CreateTextureFromSurface(r, glyphs);
            labelSizes[static_cast<std::size_t>(i)] = {glyphs->w, glyphs->h};
            SDL_FreeSurface(glyphs);
        }
    }
    static constexpr int kIndices[] = {0, 1, 2, 0, 2, 3};
    const SDL_Color white{255, 255, 255, 255};
    // Draws one textured rectangle. Both q and uv give a corner and an extent, not two corners, so
    // a whole texture is {0, 0, 1, 1}.
    const auto quad = [&](SDL_Texture* t, SDL_FRect q, SDL_FRect uv) {
        const std::array<SDL_Vertex, 4> v{
            {{{q.x, q.y}, white, {uv.x, uv.y}},
             {{q.x + q.w, q.y}, white, {uv.x + uv.w, uv.y}},
             {{q.x + q.w, q.y + q.h}, white, {uv.x + uv.w, uv.y + uv.h}},
             {{q.x, q.y + q.h}, white, {uv.x, uv.y + uv.h}}}};
        SDL_RenderGeometry(r, t, v.data(), 4, kIndices, 6);
    };
    const float unit = 1.0F / kSheetSide;
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (int i = 0; i < count; ++i) {
            const SDL_FRect e = placeOf(i);
            switch (kindOf(i)) {
                case Kind::Sprite:
                    // The left and lower quarter of the sheet, as SDL's v runs downward: the
                    // counterpart of the icon slice {0, 0, 32, 32} in the batched case.
                    quad(sheet, e, {0, 0.5F, 0.5F, 0.5F});
                    break;
                case Kind::Text: {
                    // A text is drawn at the size of its rendered line, not at the element's size.
                    // Without a label the size is zero, so the quad covers nothing.
                    const SDL_Point size = labelSizes[static_cast<std::size_t>(i)];
                    quad(labels[static_cast<std::size_t>(i)],
                         {e.x, e.y, static_cast<float>(size.x), static_cast<float>(size.y)},
                         {0, 0, 1, 1});
                    break;
                }
                case Kind::Panel: {
                    // Four edges each way enclose three columns and three rows. The outer ones
                    // keep 8 pixels and the middle takes the rest, so a panel 100 wide splits into
                    // 8, 84 and 8.
                    const float xs[] = {e.x, e.x + kBorder, e.x + e.w - kBorder, e.x + e.w};
                    const float ys[] = {e.y, e.y + kBorder, e.y + e.h - kBorder, e.y + e.h};
                    // The same cuts in texture coordinates, within the sheet's right and lower
                    // quarter. On a sheet 64 pixels wide, 8 pixels are 0.125, which gives 0.5,
                    // 0.625, 0.875 and 1.
                    const float us[] = {0.5F, 0.5F + kBorder * unit, 1 - kBorder * unit, 1};
                    const float vs[] = {0.5F, 0.5F + kBorder * unit, 1 - kBorder * unit, 1};
                    for (int y = 0; y < 3; ++y) {
                        for (int x = 0; x < 3; ++x) {
                            // Position and texture rectangles use the same x and y, so each part
                            // of the panel gets its matching part of the slice; differences
                            // between neighbouring edges give the extents.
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
    // Counts elements, not quads: a panel is one item although it takes nine calls.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(sameMixedQuadsOneSdlCallEach)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorva::render
