#pragma once

#include <memory>

#include "games/dice/layouts/desktop/DiceMessageBoardView.h"
#include "games/dice/models/IDiceMessageModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::dice {

// The board's mediator: on the activity model's add-all and clear the board
// shows the model's list of all rows, in order.
class DiceMessageBoardMediator : public ioc::MediatorFor<DiceMessageBoardView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;
    void onRemove() override;

    std::shared_ptr<IDiceMessageModel> messageModel;

  private:
    void fill();
    void refresh();
};

}  // namespace quorva::games::dice
