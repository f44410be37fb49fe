#pragma once

#include <memory>

#include "common/context/ContextViewObject.h"
#include "common/screens/LoadingView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::common {

// Shows the loader's "progress" on the loading screen of its context.
class LoadingMediator : public ioc::MediatorFor<LoadingView> {
  public:
    void inject(ioc::Injector& injector) { contextView = injector.get<ContextViewObject>(); }
    void onRegister() override;
    void onRemove() override;

    std::shared_ptr<ContextViewObject> contextView;
};

}  // namespace quorva::common
