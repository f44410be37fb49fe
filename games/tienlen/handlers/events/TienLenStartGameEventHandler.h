/*
 * Announces the start of a game with the server's data and then adds a line to the message log; it
 * writes to no other model.
 */
#pragma once

#include <memory>

#include "games/tienlen/TienLenEvent.h"
#include "games/tienlen/handlers/events/TienLenEventHandler.h"
#include "games/tienlen/models/ITienLenMessageModel.h"

namespace quorva::games::tienlen {

// 128, payload TienLenStartGame (key 108): "tienlen_start_game", then the
// log's "Game Start".
class TienLenStartGameEventHandler : public TienLenEventHandler {
  public:
    void inject(ioc::Injector& injector) {
        // Needed for gameModel, which the inherited Execute checks first.
        TienLenEventHandler::inject(injector);
        messageModel = injector.get<ITienLenMessageModel>();
    }

    std::shared_ptr<ITienLenMessageModel> messageModel;

  protected:
    void Apply(const protocol::Event& pushed) override {
        log::info("TienLenStartGameEventHandler");
        const auto start =
            payload<protocol::tienlen::TienLenStartGame>(pushed, "TienLenStartGameEventHandler");
        // An unreadable payload stops both steps, so the log does not show a start that listeners
        // were not told of.
        if (!start) {
            return;
        }
        dispatcher().dispatch(TienLenEvent::Events::TIENLEN_START_GAME, *start);
        messageModel->Add("Game Start");
    }
};

}  // namespace quorva::games::tienlen
