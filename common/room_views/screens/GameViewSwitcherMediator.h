#pragma once

#include <memory>

#include "common/room_views/screens/GameViewSwitcherView.h"
#include "common/views/IViewModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "platform/ui/Sprite.h"

namespace quorva::common {

// Lists every view variant of the room; closing removes the switcher, and a
// chosen variant removes it before "change_view" carries the variant.
class GameViewSwitcherMediator : public ioc::MediatorFor<GameViewSwitcherView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<IViewModel> gameViewModel;
    std::shared_ptr<ui::SpriteSource> builtinPictures;

  private:
    void close();
};

}  // namespace quorva::common
