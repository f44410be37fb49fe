#pragma once

#include <functional>
#include <optional>
#include <string>

namespace quorva::photopicker {

// Asks the player for a file path (the desktop picker's own chooser). The
// answer comes once, on the main thread: the typed path, or none when the
// player cancelled.
class IPathPrompt {
  public:
    using Answer = std::function<void(std::optional<std::string> path)>;
    virtual ~IPathPrompt() = default;
    virtual void ask(Answer answer) = 0;
    // Lets an answer that comes from outside arrive; once a frame.
    virtual void pump() {}
};

}  // namespace quorva::photopicker
