#pragma once

#include <functional>

namespace quorva::client {

// Watches the window's X display. An X error about a window or drawable that is gone (the
// window destroyed from outside) asks the frame loop to end; any other X error is a warning
// instead of the end of the program. A lost connection to the display runs the clean-up it
// was given (the local servers' leftovers), says so in one line on stderr and ends the process
// with 0, in place of the X library's raw message and code 1.
class DisplayGuard {
  public:
    // Before the window is made, so the drawing library's own handlers pass errors on to these.
    static void install(std::function<void()> cleanUp);
    // Whether an X error said the window is gone.
    static bool windowGone();
};

}  // namespace quorva::client
