/*
 * Keeps the forced card id from the server in the card model and then announces it. The status
 * snapshot writes the same field, so whichever arrives later decides the value.
 */
#pragma once

#include <memory>

#include "games/tienlen/TienLenEvent.h"
#include "games/tienlen/handlers/events/TienLenEventHandler.h"
#include "games/tienlen/models/ICardModel.h"

namespace quorva::games::tienlen {

// 132, payload TienLenForceCard (key 112): the card the next play must hold,
// then "tienlen_force_card".
class TienLenForceCardEventHandler : public TienLenEventHandler {
  public:
    void inject(ioc::Injector& injector) {
        // The base inject must run too: it sets gameModel, which Execute reads before it calls
        // Apply.
        TienLenEventHandler::inject(injector);
        cardModel = injector.get<ICardModel>();
    }

    std::shared_ptr<ICardModel> cardModel;

  protected:
    void Apply(const protocol::Event& pushed) override {
        const auto force =
            payload<protocol::tienlen::TienLenForceCard>(pushed, "TienLenForceCardEventHandler");
        if (!force) {
            return;
        }
        cardModel->ForceCardId(force->cardId);
        log::info("TienLenForceCardEventHandler:: " + std::to_string(force->cardId));
        dispatcher().dispatch(TienLenEvent::Events::TIENLEN_FORCE_CARD, *force);
    }
};

}  // namespace quorva::games::tienlen
