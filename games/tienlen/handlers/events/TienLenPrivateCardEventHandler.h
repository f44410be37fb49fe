/*
 * Replaces the player's own hand in the card model with the cards the server sends and then
 * announces the change.
 */
#pragma once

#include <memory>

#include "games/tienlen/TienLenEvent.h"
#include "games/tienlen/handlers/events/TienLenEventHandler.h"
#include "games/tienlen/models/ICardModel.h"
#include "games/tienlen/rules/CardIdReader.h"

namespace quorva::games::tienlen {

// 126, payload TienLenPrivateCardInfo (key 106): the own hand, then
// "tienlen_private_cards_info".
class TienLenPrivateCardEventHandler : public TienLenEventHandler {
  public:
    void inject(ioc::Injector& injector) {
        // Execute asks gameModel whether the table is ready, and only the base inject sets it.
        TienLenEventHandler::inject(injector);
        cardModel = injector.get<ICardModel>();
    }

    std::shared_ptr<ICardModel> cardModel;

  protected:
    void Apply(const protocol::Event& pushed) override {
        log::info("TienLenPrivateCardEventHandler");
        const auto info = payload<protocol::tienlen::TienLenPrivateCardInfo>(
            pushed, "TienLenPrivateCardEventHandler");
        if (!info) {
            return;
        }
        // The hand is replaced whole, not merged. The model gets cards built from the ids, while
        // the event below carries the payload as it came.
        cardModel->PrivateCards(CardsFromIds(info->Cards, "TienLenPrivateCardInfo"));
        dispatcher().dispatch(TienLenEvent::Events::TIENLEN_PRIVATE_CARDS_INFO, *info);
    }
};

}  // namespace quorva::games::tienlen
