#pragma once

namespace quorva::main {

// What the client asks of the device, applied by the program that hosts the
// scene (the window layer keeps the screen awake, for instance).
struct ApplicationFlags {
    bool multiTouchEnabled = true;
    bool screenNeverSleeps = false;
    bool runInBackground = false;
    // The log stays on after start-up (it is switched off at initialize).
    bool keepLog = false;

    static ApplicationFlags& current() {
        static ApplicationFlags flags;
        return flags;
    }
};

}  // namespace quorva::main
