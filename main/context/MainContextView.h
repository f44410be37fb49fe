#pragma once

#include <memory>

#include "common/context/ModuleContextView.h"
#include "main/context/MainContext.h"

namespace quorva::main {

// The scene root: when the engine creates it, it creates and starts the
// main context (whose start command runs the start-up road), then asks for
// multi-touch off and a screen that never sleeps.
class MainContextView : public common::ModuleContextView {
  public:
    MainContextView() = default;
    // platform binds what the host program provides for every context.
    explicit MainContextView(MainContext::PlatformBinding platform)
        : platform_(std::move(platform)) {}

    void onCreate() override;

  protected:
    std::unique_ptr<common::ModuleContext> CreateContext(
        std::shared_ptr<ioc::ContextTree> tree) override;

  private:
    MainContext::PlatformBinding platform_;
};

}  // namespace quorva::main
