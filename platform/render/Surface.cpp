#include "platform/render/Surface.h"

#include <SDL.h>

#include "platform/log/Log.h"

namespace quorva::render {
namespace {

Pixels readRenderer(SDL_Renderer* renderer, int width, int height) {
    Pixels out;
    out.width = width;
    out.height = height;
    out.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(),
                             width * 4) != 0) {
        log::error(std::string("Surface::readPixels ") + SDL_GetError());
    }
    return out;
}

}  // namespace

std::unique_ptr<OffscreenSurface> OffscreenSurface::create(int width, int height) {
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    std::unique_ptr<OffscreenSurface> s(new OffscreenSurface());
    s->width_ = width;
    s->height_ = height;
    s->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (s->surface_) {
        s->renderer_ = SDL_CreateSoftwareRenderer(s->surface_);
    }
    if (!s->renderer_) {
        log::error(std::string("OffscreenSurface::create ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(s->renderer_, SDL_BLENDMODE_BLEND);
    return s;
}

OffscreenSurface::~OffscreenSurface() {
    if (renderer_) {
        SDL_DestroyRenderer(renderer_);
    }
    if (surface_) {
        SDL_FreeSurface(surface_);
    }
}

Pixels OffscreenSurface::readPixels() const {
    return readRenderer(renderer_, width_, height_);
}

std::unique_ptr<WindowSurface> WindowSurface::create(const std::string& title, int width,
                                                     int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log::error(std::string("WindowSurface::create no video: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<WindowSurface> s(new WindowSurface());
    s->width_ = width;
    s->height_ = height;
    s->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  width, height, SDL_WINDOW_RESIZABLE);
    if (s->window_) {
        s->renderer_ = SDL_CreateRenderer(s->window_, -1, SDL_RENDERER_ACCELERATED);
        if (!s->renderer_) {
            s->renderer_ = SDL_CreateRenderer(s->window_, -1, SDL_RENDERER_SOFTWARE);
        }
    }
    if (!s->renderer_) {
        log::error(std::string("WindowSurface::create ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_RenderSetLogicalSize(s->renderer_, width, height);
    SDL_SetRenderDrawBlendMode(s->renderer_, SDL_BLENDMODE_BLEND);
    return s;
}

WindowSurface::~WindowSurface() {
    if (renderer_) {
        SDL_DestroyRenderer(renderer_);
    }
    if (window_) {
        SDL_DestroyWindow(window_);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
        SDL_Quit();
    }
}

Pixels WindowSurface::readPixels() const {
    // Reads the window at its output size, then samples it back down to the
    // logical size so both surfaces hand out the same shape.
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    Pixels full = readRenderer(renderer_, outW, outH);
    SDL_RenderSetLogicalSize(renderer_, width_, height_);
    if (outW == width_ && outH == height_) {
        return full;
    }
    Pixels out;
    out.width = width_;
    out.height = height_;
    out.rgba.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const int fx = std::min(outW - 1, static_cast<int>((viewport.x + x + 0.5f) * sx));
            const int fy = std::min(outH - 1, static_cast<int>((viewport.y + y + 0.5f) * sy));
            const auto from = (static_cast<std::size_t>(fy) * outW + fx) * 4;
            const auto to = (static_cast<std::size_t>(y) * width_ + x) * 4;
            std::copy_n(full.rgba.begin() + static_cast<std::ptrdiff_t>(from), 4,
                        out.rgba.begin() + static_cast<std::ptrdiff_t>(to));
        }
    }
    return out;
}

void WindowSurface::present() {
    SDL_RenderPresent(renderer_);
}

}  // namespace quorva::render
