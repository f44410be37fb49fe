#pragma once

#include <memory>

#include "common/views/IViewModel.h"
#include "lobby/shell/BottomBarView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::lobby {

// Logs the bottom bar's two buttons; nothing opens from them.
class BottomBarMediator : public ioc::MediatorFor<BottomBarView> {
  public:
    void inject(ioc::Injector& injector) { viewModel = injector.tryGet<common::IViewModel>(); }
    void onRegister() override;

    std::shared_ptr<common::IViewModel> viewModel;
};

}  // namespace quorva::lobby
