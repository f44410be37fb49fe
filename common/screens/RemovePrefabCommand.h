#pragma once

#include <memory>

#include "common/context/ContextViewObject.h"
#include "common/screens/IPrefabModel.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Injector.h"

namespace quorva::common {

// "prefab_remove": destroys this context's screen of a name (a PrefabItem's
// Name, or the text) and drops its entry.
class RemovePrefabCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector) {
        contextView = injector.get<ContextViewObject>();
        prefabModel = injector.get<IPrefabModel>();
    }
    void execute() override;

    std::shared_ptr<ContextViewObject> contextView;
    std::shared_ptr<IPrefabModel> prefabModel;
};

}  // namespace quorva::common
