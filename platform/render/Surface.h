#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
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
    // Shows the frame (window) or does nothing (off screen).
    virtual void present() = 0;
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
    void present() override {}

  private:
    OffscreenSurface() = default;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

// A resizable window; the reference resolution is scaled to fit it, letter-
// boxed. Pointer coordinates from SDL come already in reference units.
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
    void present() override;

  private:
    WindowSurface() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace quorva::render
