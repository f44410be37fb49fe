#pragma once

#include <memory>

#include "games/tienlen/models/ICardModel.h"
#include "games/tienlen/views/objects/TienLenCardView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::tienlen {

// Hands the room's card model to a hand card; when the card goes, its card
// leaves the selection.
class TienLenCardMediator : public ioc::MediatorFor<TienLenCardView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;
    void onRemove() override;

    std::shared_ptr<ICardModel> cardModel;
};

}  // namespace quorva::games::tienlen
