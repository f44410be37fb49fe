#pragma once

#include "common/context/MediatedView.h"
#include "platform/ioc/Mediator.h"

namespace quorva::common {

// A placeholder view that only logs; no context binds it.
class ModuleView : public CloneableView<ModuleView> {
  public:
    // Logs "ModuleView:addModule" with the object name from the main-thread queue.
    void addModule();
};

// Its mediator; it only logs.
class ModuleMediator : public ioc::MediatorFor<ModuleView> {
  public:
    void onRegister() override;
    void onRemove() override;
    void AddWindow();
    void RemoveWindow();
};

}  // namespace quorva::common
