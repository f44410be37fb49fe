#pragma once

#include <memory>

#include "common/assets/IAssetBundleModel.h"
#include "common/context/ContextViewObject.h"
#include "common/screens/IPrefabModel.h"
#include "common/screens/IScreenFactory.h"
#include "common/views/IViewModel.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Injector.h"

namespace quorva::common {

// "prefab_add": places one instance of a screen (a PrefabItem, or a name of
// the active view variant) in this context, unless the name is already shown.
// A screen that cannot be made is said with "failure_show" and its reason.
class AddPrefabCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector);
    void execute() override;

    std::shared_ptr<ContextViewObject> contextView;
    std::shared_ptr<IPrefabModel> prefabModel;
    std::shared_ptr<IAssetBundleModel> assetBundleModel;
    std::shared_ptr<IViewModel> viewModel;  // none in a context without variants
    std::shared_ptr<IScreenFactory> screenFactory;
    std::shared_ptr<ioc::EventDispatcher> events;  // says "failure_show"
};

}  // namespace quorva::common
