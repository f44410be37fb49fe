/*
 * Copies the message texts from the model into the board's view. Registration fills the view and
 * lets init do the first draw, while later events refill it and redraw.
 */
#include "games/dice/layouts/desktop/DiceMessageBoardMediator.h"

#include "games/dice/models/DiceMessageModel.h"
#include "platform/log/Log.h"

namespace quorva::games::dice {

void DiceMessageBoardMediator::inject(ioc::Injector& injector) {
    messageModel = injector.tryGet<IDiceMessageModel>();
}

void DiceMessageBoardMediator::onRegister() {
    log::info("DiceMessageBoardMediator OnRegister:: ");
    listen(dispatcher(), ioc::EventKeyView(DiceMessageModel::EVENT_UPDATE_ALL),
           [this] { refresh(); });
    // Clearing needs no path of its own, since refresh copies whatever the model then holds.
    listen(dispatcher(), ioc::EventKeyView(DiceMessageModel::EVENT_REMOVE_ALL),
           [this] { refresh(); });
    fill();
    view().init();
}

void DiceMessageBoardMediator::fill() {
    std::vector<std::string> rows;
    if (messageModel) {
        for (const auto& row : messageModel->AllList()) {
            rows.push_back(row.Message);
        }
    }
    // The whole list is replaced, so old rows do not linger, and without a model the board is
    // empty.
    view().messages = std::move(rows);
}

void DiceMessageBoardMediator::refresh() {
    fill();
    view().UpdateView();
}

void DiceMessageBoardMediator::onRemove() {
    log::info("DiceMessageBoardMediator OnRemove");
}

}  // namespace quorva::games::dice
