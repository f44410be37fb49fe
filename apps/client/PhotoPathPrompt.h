#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/photopicker/IPathPrompt.h"

namespace quorva::ioc {
class Injector;
}

namespace quorva::client {

// The desktop picker's built-in prompt: the screen "PhotoPathPrompt" (one
// field, OK, Cancel) on the main context's message layer. OK answers the
// typed path, Cancel (or the screen going away) none.
class PhotoPathPrompt final : public photopicker::IPathPrompt {
  public:
    static constexpr const char* SCREEN = "PhotoPathPrompt";

    // mainInjector: the main context's injector, none before it exists.
    explicit PhotoPathPrompt(std::function<ioc::Injector*()> mainInjector);

    void ask(Answer answer) override;
    // Wires the screen once it is up; once a frame.
    void update();

  private:
    void finish(std::optional<std::string> path);

    std::function<ioc::Injector*()> mainInjector_;
    Answer answer_;
    bool wired_ = false;
    int waitedFrames_ = 0;
};

}  // namespace quorva::client
