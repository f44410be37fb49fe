#pragma once

#include <memory>

#include "common/context/ContextViewObject.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Injector.h"

namespace quorva::common {

// "context_destroy": destroys the engine object of the context it is
// dispatched in; the context's removal follows at the end of the frame.
class ContextDestroyCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector) { contextView = injector.get<ContextViewObject>(); }
    void execute() override;

    std::shared_ptr<ContextViewObject> contextView;
};

}  // namespace quorva::common
