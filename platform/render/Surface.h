#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace quorva::render {

// RGBA8 pixels, rows top to bottom.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// Where a frame is drawn: an SDL renderer of a fixed logical size (the
// reference resolution). Window and off-screen surfaces share every drawing
// call; only where the pixels end up differs.
class Surface {
  public:
    virtual ~Surface() = default;
    virtual SDL_Renderer* renderer() const = 0;
    // Logical size drawn into (the reference resolution).
    virtual int width() const = 0;
    virtual int height() const = 0;
    // The pixels of the frame drawn so far, at the logical size.
    virtual Pixels readPixels() const = 0;
    // Whether the last frame's picture is still there to draw over; not before the first frame
    // nor after a window resize, when the whole frame must be drawn.
    virtual bool holdsFrame() const = 0;
    // Readies the surface for drawing a frame (on the last one's picture when it holds it).
    virtual void beginFrame() = 0;
    // Shows the frame (window) or does nothing (off screen): only the `changed` regions, in
    // logical units, where the rest of the window already shows the frame; all of it when none
    // are given.
    virtual void present(std::span<const SDL_Rect> changed = {}) = 0;
};

// Draws in memory with SDL's software renderer; needs no video device.
class OffscreenSurface final : public Surface {
  public:
    // Null (reason on the log) when SDL cannot make the surface.
    static std::unique_ptr<OffscreenSurface> create(int width, int height);
    ~OffscreenSurface() override;

    SDL_Renderer* renderer() const override { return renderer_; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    Pixels readPixels() const override;
    // The surface keeps its pixels from frame to frame.
    bool holdsFrame() const override { return drawn_; }
    void beginFrame() override { drawn_ = true; }
    void present(std::span<const SDL_Rect>) override {}

  private:
    OffscreenSurface() = default;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool drawn_ = false;
};

// A resizable window; the reference resolution is scaled to fit it, letter-
// boxed. Pointer coordinates from SDL come already in reference units. With a GPU, frames are
// drawn into a texture of the window's drawn size that keeps them, and copied to the window on
// present(); where GL would rasterise on the CPU (as under Xvfb) SDL's software renderer draws
// straight into the window's pixels, which keep the frame themselves.
class WindowSurface final : public Surface {
  public:
    // Null (reason on the log) when no video device or window opens.
    static std::unique_ptr<WindowSurface> create(const std::string& title, int width, int height);
    ~WindowSurface() override;

    SDL_Renderer* renderer() const override { return renderer_; }
    SDL_Window* window() const { return window_; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    Pixels readPixels() const override;
    bool holdsFrame() const override;
    void beginFrame() override;
    void present(std::span<const SDL_Rect> changed = {}) override;

  private:
    WindowSurface() = default;
    // The size, in window pixels, that the reference resolution is drawn at.
    void drawnSize(int& width, int& height) const;
    // The window's own pixels, before any frame was kept.
    Pixels readWindow() const;
    // Sends only the `changed` regions of the window's pixels to the screen (direct_); false
    // when they cannot be sent so.
    bool presentRegions(std::span<const SDL_Rect> changed);
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* frame_ = nullptr;  // the kept frame
    int width_ = 0;
    int height_ = 0;
    // The frame texture is the render target, from beginFrame() to present() or readPixels().
    mutable bool drawing_ = false;
    bool direct_ = false;  // a software renderer drawing into the window's pixels
    int drawnWidth_ = 0;   // the window's size when it was last drawn into (direct_)
    int drawnHeight_ = 0;
};

}  // namespace quorva::render
