#pragma once

#include <memory>

#include "games/tienlen/layouts/desktop/DefaultTienLenCardView.h"
#include "games/tienlen/models/ICardModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::tienlen {

// Hands the room's card model to a desktop hand card; when the card goes,
// its card leaves the selection.
class DefaultTienLenCardMediator : public ioc::MediatorFor<DefaultTienLenCardView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;
    void onRemove() override;

    std::shared_ptr<ICardModel> cardModel;
};

}  // namespace quorva::games::tienlen
