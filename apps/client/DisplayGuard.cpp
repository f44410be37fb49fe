/*
 * X handlers are plain functions with no pointer to an owner, so the clean-up and the flag live in
 * file-wide state that install, the handlers and windowGone share.
 */
#include "apps/client/DisplayGuard.h"

#include <X11/Xlib.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/log/Log.h"

namespace quorva::client {
namespace {

std::function<void()>& cleanUp() {
    static std::function<void()> fn;
    return fn;
}

// Nothing sets this back to false: once a window is lost, windowGone stays true.
std::atomic<bool> gone{false};

int onError(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow || error->error_code == BadDrawable) {
        gone = true;
        return 0;
    }
    char text[256] = {};
    XGetErrorText(display, error->error_code, text, sizeof text);
    log::warning(std::string("DisplayGuard:: X error: ") + text);
    return 0;
}

int onConnectionLost(Display*) {
    // The exit below skips destructors and atexit handlers, so whatever must be undone belongs in
    // this function.
    if (cleanUp()) {
        cleanUp()();
    }
    std::fputs("quorva_client: the window's display went away\n", stderr);
    std::fflush(stderr);
    // The X library may not be used again; the other threads are left to the exit.
    std::_Exit(0);
}

}  // namespace

void DisplayGuard::install(std::function<void()> fn) {
    cleanUp() = std::move(fn);
    XSetErrorHandler(onError);
    XSetIOErrorHandler(onConnectionLost);
}

bool DisplayGuard::windowGone() {
    return gone;
}

}  // namespace quorva::client
