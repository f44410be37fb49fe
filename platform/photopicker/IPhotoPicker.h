#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/image/Image.h"

namespace quorva::photopicker {

// What a subscriber hears; any handler may be empty.
struct PickerHandlers {
    std::function<void(const std::string& path, int orientation)> selected;
    std::function<void(const std::string& path, const image::Image& picture, int orientation)>
        loaded;
    std::function<void(const std::string& text)> error;
    std::function<void()> cancelled;
};

// Keeps a subscription alive; destroying it (or reset()) unsubscribes.
class Subscription {
  public:
    Subscription() = default;
    explicit Subscription(std::function<void()> drop) : drop_(std::move(drop)) {}
    Subscription(Subscription&& other) noexcept : drop_(std::exchange(other.drop_, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            reset();
            drop_ = std::exchange(other.drop_, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    void reset() {
        if (auto drop = std::exchange(drop_, {})) {
            drop();
        }
    }
    bool active() const { return static_cast<bool>(drop_); }

  private:
    std::function<void()> drop_;
};

// The device's photo picker. Notifications are process-wide: every live
// subscriber hears every one, in subscription order, from poll() (the frame
// loop, main thread), never from inside the call that caused them.
class IPhotoPicker {
  public:
    virtual ~IPhotoPicker() = default;

    // Asks for what browsing needs; the desktop needs nothing.
    virtual void checkPermissions() = 0;
    // Lets the player choose one picture; with crop on, it comes out cut to
    // aspectX:aspectY.
    virtual void browseImage(bool crop, int aspectX, int aspectY) = 0;
    virtual Subscription subscribe(PickerHandlers handlers) = 0;
    // Delivers the notifications due; once a frame.
    virtual void poll() = 0;
    // The bytes of a picture this picker produced, if the file at path is
    // still that picture: a regular file (no link), in the picker's folder,
    // of the size and type it was written with. None otherwise.
    virtual std::optional<std::vector<std::uint8_t>> readPicked(const std::string& path) const = 0;
};

}  // namespace quorva::photopicker
