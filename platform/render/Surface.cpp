/*
 * Gives drawing code an SDL renderer and keeps each finished picture, so that the next frame can
 * redraw just what changed. A window does this in one of two ways, fixed at creation: its own
 * pixels hold the frame, or a texture does and is copied over when shown. A frame runs from
 * beginFrame() through drawing to present(). Ask holdsFrame() before beginFrame(), which records
 * the new size or replaces the texture and so makes the answer true again. Pixels read back are
 * scaled to the logical size, whatever the window's size.
 */
#include "platform/render/Surface.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/render/FrameDamage.h"

namespace quorva::render {
namespace {

// Reads whatever render target is current, so callers set target and scale first. A failed read is
// only logged: the result still has its full size.
Pixels readRenderer(SDL_Renderer* renderer, int width, int height) {
    Pixels out;
    out.width = width;
    out.height = height;
    // Widened before multiplying, so a large picture's byte count does not overflow int.
    out.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(),
                             width * 4) != 0) {
        log::error(std::string("Surface::readPixels ") + SDL_GetError());
    }
    return out;
}

// `full` cut to `from` and sampled to width x height, nearest pixel.
Pixels sampled(const Pixels& full, int width, int height, SDL_Rect from) {
    if (from.x == 0 && from.y == 0 && full.width == width && full.height == height) {
        return full;
    }
    Pixels out;
    out.width = width;
    out.height = height;
    out.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    // Source pixels per output pixel. From 1920 to 1280 wide this is 1.5: adding half a pixel to x
    // samples at its centre, so x = 0 gives 0.75, column 0, and x = 1 gives 2.25, column 2.
    const float sx = static_cast<float>(from.w) / static_cast<float>(width);
    const float sy = static_cast<float>(from.h) / static_cast<float>(height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int fx = std::clamp(
                from.x + static_cast<int>((static_cast<float>(x) + 0.5f) * sx), 0, full.width - 1);
            const int fy = std::clamp(
                from.y + static_cast<int>((static_cast<float>(y) + 0.5f) * sy), 0, full.height - 1);
            const auto src = (static_cast<std::size_t>(fy) * full.width + fx) * 4;
            const auto dst = (static_cast<std::size_t>(y) * width + x) * 4;
            std::copy_n(full.rgba.begin() + static_cast<std::ptrdiff_t>(src), 4,
                        out.rgba.begin() + static_cast<std::ptrdiff_t>(dst));
        }
    }
    return out;
}

// Whether the current GL context rasterises on the CPU (Mesa's llvmpipe and softpipe, as
// under Xvfb).
bool rasterisesOnCpu() {
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    // Looked up through SDL, so nothing here links against GL. A missing function or name counts
    // as not rasterising on the CPU.
    auto* get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get ? get(kGlRenderer) : nullptr;
    if (!name) {
        return false;
    }
    const std::string renderer(reinterpret_cast<const char*>(name));
    // Searched as substrings, because the renderer's name usually carries version and CPU details
    // as well.
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"}) {
        if (renderer.find(soft) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::unique_ptr<OffscreenSurface> OffscreenSurface::create(int width, int height) {
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    // The object owns each SDL handle as soon as it is stored, so an early return frees a
    // half-built surface through the destructor.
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
    // The renderer draws into the surface's memory, so it goes first.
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
    // SDL counts these calls. On failure no object exists yet, so the destructor's matching
    // SDL_QuitSubSystem does not run.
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
        // The accelerated renderer has to be made first, because the check asks the GL context
        // that it leaves current.
        if (s->renderer_ && rasterisesOnCpu()) {
            // Drawing into the window's own pixels then costs far less than the GL's work.
            SDL_DestroyRenderer(s->renderer_);
            // Keeps SDL from passing the window's pixels through an accelerated texture, which
            // would bring the GL work back. It must be set before the software renderer is made.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            s->renderer_ = nullptr;
        }
        if (!s->renderer_) {
            // Also reached when no accelerated renderer could be made at all.
            s->renderer_ = SDL_CreateRenderer(s->window_, -1, SDL_RENDERER_SOFTWARE);
        }
    }
    if (!s->renderer_) {
        log::error(std::string("WindowSurface::create ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    s->direct_ =
        SDL_GetRendererInfo(s->renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // SDL reads this hint when a texture is created, so it affects later textures only; the frame
    // texture sets its own mode in beginFrame().
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_RenderSetLogicalSize(s->renderer_, width, height);
    SDL_SetRenderDrawBlendMode(s->renderer_, SDL_BLENDMODE_BLEND);
    return s;
}

WindowSurface::~WindowSurface() {
    // Texture, renderer, window: each depends on the one destroyed after it.
    if (frame_) {
        SDL_DestroyTexture(frame_);
    }
    if (renderer_) {
        SDL_DestroyRenderer(renderer_);
    }
    if (window_) {
        SDL_DestroyWindow(window_);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Shuts SDL down fully only when no other subsystem is still in use.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
        SDL_Quit();
    }
}

void WindowSurface::drawnSize(int& width, int& height) const {
    // As SDL letter-boxes the reference resolution: the whole width or the whole height, the
    // other side rounded down.
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    // For 1280x720 in a 1000x800 window, 1.78 is wider than 1.25, so the full width is used: the
    // scale is 0.78125 and the height 562.5, rounded down to 562.
    const float want = static_cast<float>(width_) / static_cast<float>(height_);
    const float real = static_cast<float>(outW) / static_cast<float>(std::max(1, outH));
    width = outW;
    height = outH;
    if (std::fabs(want - real) < 0.0001f) {
        return;
    }
    if (want > real) {
        const float scale = static_cast<float>(outW) / static_cast<float>(width_);
        height = static_cast<int>(std::floor(static_cast<float>(height_) * scale));
    } else {
        const float scale = static_cast<float>(outH) / static_cast<float>(height_);
        width = static_cast<int>(std::floor(static_cast<float>(width_) * scale));
    }
}

bool WindowSurface::holdsFrame() const {
    if (direct_) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        // Both sizes start at 0, so a window with a real size holds nothing until the first
        // beginFrame().
        return drawnWidth_ == w && drawnHeight_ == h;
    }
    if (!frame_) {
        return false;
    }
    int w = 0, h = 0, tw = 0, th = 0;
    drawnSize(w, h);
    SDL_QueryTexture(frame_, nullptr, nullptr, &tw, &th);
    // Compares drawn sizes, not window sizes: a resize that only widens the letter-box bars leaves
    // the frame usable.
    return tw == w && th == h;
}

void WindowSurface::beginFrame() {
    if (direct_) {
        SDL_GetRendererOutputSize(renderer_, &drawnWidth_, &drawnHeight_);
        return;
    }
    if (drawing_) {
        // The frame is already open, and its target and scale are set.
        return;
    }
    int w = 0, h = 0;
    drawnSize(w, h);
    if (frame_ && !holdsFrame()) {
        SDL_DestroyTexture(frame_);
        frame_ = nullptr;
    }
    // A window without area gets no texture, and drawing then goes to the window itself.
    if (!frame_ && w > 0 && h > 0) {
        frame_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!frame_) {
            log::error(std::string("WindowSurface::beginFrame ") + SDL_GetError());
            return;  // drawn straight into the window
        }
        // The copy must replace the window's pixels whatever alpha the drawing left in the frame.
        SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
    }
    if (frame_ && SDL_SetRenderTarget(renderer_, frame_) == 0) {
        // A texture target does not inherit the window's logical size, so the scale is set by
        // hand, after the switch. At 1000 pixels for 1280 units it is 0.78125.
        SDL_RenderSetScale(renderer_, static_cast<float>(w) / static_cast<float>(width_),
                           static_cast<float>(h) / static_cast<float>(height_));
        drawing_ = true;
    }
}

Pixels WindowSurface::readPixels() const {
    if (direct_ || !frame_) {
        return readWindow();
    }
    // The kept frame at its drawn size, sampled down to the logical size.
    if (!drawing_) {
        // Between frames the window is the target, so the texture must be selected before it can
        // be read.
        SDL_SetRenderTarget(renderer_, frame_);
    }
    int w = 0, h = 0;
    SDL_QueryTexture(frame_, nullptr, nullptr, &w, &h);
    // At scale 1 the read is measured in the texture's own pixels.
    SDL_RenderSetScale(renderer_, 1, 1);
    const Pixels full = readRenderer(renderer_, w, h);
    // Reading closes the frame: later drawing lands in the window until beginFrame() selects the
    // texture again.
    SDL_SetRenderTarget(renderer_, nullptr);
    drawing_ = false;
    return sampled(full, width_, height_, {0, 0, w, h});
}

Pixels WindowSurface::readWindow() const {
    // Reads the window at its output size, then samples it back down to the
    // logical size so both surfaces hand out the same shape.
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    SDL_Rect viewport;
    // Viewport and scale must be fetched before the logical size is switched off, since that
    // resets both.
    SDL_RenderGetViewport(renderer_, &viewport);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    // Without a logical size the read covers the whole output, bars included.
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    Pixels full = readRenderer(renderer_, outW, outH);
    SDL_RenderSetLogicalSize(renderer_, width_, height_);
    // The viewport is in logical units, so the scale turns it into window pixels. For 1280x720 in
    // a 640x480 window, the scale is 0.5 and y = 120 becomes 60, which cuts out 640x360 between
    // the bars.
    return sampled(full, width_, height_,
                   {static_cast<int>(viewport.x * sx), static_cast<int>(viewport.y * sy),
                    static_cast<int>(static_cast<float>(width_) * sx),
                    static_cast<int>(static_cast<float>(height_) * sy)});
}

bool WindowSurface::presentRegions(std::span<const SDL_Rect> changed) {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    SDL_FPoint scale{1, 1};
    SDL_RenderGetScale(renderer_, &scale.x, &scale.y);
    const std::vector<SDL_Rect> sent = windowRegions(changed, viewport, scale, {outW, outH});
    if (sent.empty()) {
        // Nothing to send counts as done, so present() does not fall back to showing the whole
        // window.
        return true;
    }
    // The renderer's queued drawing reaches the window's pixels first.
    return SDL_RenderFlush(renderer_) == 0 &&
           SDL_UpdateWindowSurfaceRects(window_, sent.data(), static_cast<int>(sent.size())) == 0;
}

void WindowSurface::present(std::span<const SDL_Rect> changed) {
    // An empty list or a failed partial update falls through to a full present.
    if (direct_ && !changed.empty() && presentRegions(changed)) {
        return;
    }
    if (drawing_) {
        // The window must be the target again before the clear and copy below; this also brings
        // back its logical size.
        SDL_SetRenderTarget(renderer_, nullptr);
        drawing_ = false;
    }
    if (frame_) {
        // The clear ignores the viewport, so it blackens the letter-box bars too.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
}

}  // namespace quorva::render
