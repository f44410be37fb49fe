#pragma once

#include <memory>

#include "common/context/ContextViewObject.h"
#include "common/screens/IPrefabModel.h"
#include "common/views/IViewModel.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Injector.h"

namespace quorva::common {

// "change_view" with a ViewItem: removes the room's frame screen, and after
// 0.1 s makes the item's variant active and places its frame, the game
// screen and, 0.1 s later, its auto-load screens. Screens that outlived the
// frame are not placed twice. The new frame goes under them, as the first
// screen of the room. A variant with another game screen replaces the game
// screen and removes the old variant's screens it does not list.
class GameChangeViewCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector) {
        contextView = injector.get<ContextViewObject>();
        gameViewModel = injector.get<IViewModel>();
        prefabModel = injector.tryGet<IPrefabModel>();
    }
    void execute() override;

    std::shared_ptr<ContextViewObject> contextView;
    std::shared_ptr<IViewModel> gameViewModel;
    std::shared_ptr<IPrefabModel> prefabModel;
};

}  // namespace quorva::common
