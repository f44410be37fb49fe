#pragma once

#include <memory>

#include "common/context/ContextViewObject.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Injector.h"

namespace quorva::common {

// "view_add": a component made through the application's factory table from
// a ViewComponentItem's ScriptName, on a new object Name under the context
// view object. A name the table does not know leaves nothing behind.
class ViewComponentAddCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector) {
        contextView = injector.get<ContextViewObject>();
        componentFactory = injector.get<engine::ComponentFactory>();
    }
    void execute() override;

    std::shared_ptr<ContextViewObject> contextView;
    std::shared_ptr<engine::ComponentFactory> componentFactory;
};

// "view_remove": only logs.
class ViewComponentRemoveCommand : public ioc::Command {
  public:
    void execute() override;
};

}  // namespace quorva::common
