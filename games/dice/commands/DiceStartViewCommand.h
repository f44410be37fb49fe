#pragma once

#include <memory>

#include "common/views/IViewModel.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Injector.h"

namespace quorva::games::dice {

// "start_view": the table snapshot is in; the waiting overlay goes and the
// room's active view variant is put up ("change_view").
class DiceStartViewCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector) { viewModel = injector.get<common::IViewModel>(); }
    void execute() override;

    std::shared_ptr<common::IViewModel> viewModel;
};

}  // namespace quorva::games::dice
