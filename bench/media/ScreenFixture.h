// What the drawing benchmarks share: a 1280x720 off-screen surface with fonts and a scene with
// one canvas, elements placed on it, a sheet picture, and the frame loop that draws the scene.
#pragma once

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"
#include "platform/image/Image.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Surface.h"

namespace quorva::render::bench {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;
constexpr int kSheetSide = 64;

struct Screen {
    std::unique_ptr<OffscreenSurface> surface;
    std::unique_ptr<FontLibrary> fonts;
    engine::ManualClock clock;
    engine::Scene scene{clock};
    engine::GameObject* canvas = nullptr;
};

// The screen, or null with the benchmark skipped when there is no surface (or, with `fonts`,
// no default fonts).
std::unique_ptr<Screen> makeScreen(benchmark::State& state, bool fonts);

// A 64x64 picture of gradients, translucent.
image::Image sheetPicture();
// The sheet picture as a texture of `renderer`, blended; the caller destroys it.
SDL_Texture* uploadSheet(SDL_Renderer* renderer);

// Where element i sits (left, top in surface pixels) and its size.
SDL_FRect placeOf(int i);
// Element i of a screen: a child of the canvas at its place.
engine::GameObject& placedChild(engine::GameObject& canvas, int i);

// The whole scene drawn once an iteration, with its geometry calls a frame.
void renderFrames(benchmark::State& state, Screen& screen);

}  // namespace quorva::render::bench
