#pragma once

#include <memory>

#include "common/views/IViewModel.h"
#include "games/tienlen/models/ICardModel.h"
#include "games/tienlen/models/ITienLenGameModel.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Injector.h"

namespace quorva::games::tienlen {

// "init_game": opens the gate and replays the table to the screens (the
// seats, the state, the cards by state), then adds the room's bottom bar and
// leave button.
class TienLenInitCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector) {
        gameModel = injector.get<ITienLenGameModel>();
        gameViewModel = injector.get<common::IViewModel>();
        cardModel = injector.get<ICardModel>();
    }
    void execute() override;

    std::shared_ptr<ITienLenGameModel> gameModel;
    std::shared_ptr<common::IViewModel> gameViewModel;
    std::shared_ptr<ICardModel> cardModel;

  private:
    void addScreen(std::string_view name);
};

}  // namespace quorva::games::tienlen
