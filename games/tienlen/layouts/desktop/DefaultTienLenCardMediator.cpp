/*
 * Takes the card model at injection, sets it on the view at registration, and on removal drops the
 * view's card from the selection if both are present.
 */
#include "games/tienlen/layouts/desktop/DefaultTienLenCardMediator.h"

#include "games/tienlen/views/objects/TienLenCardView.h"

namespace quorva::games::tienlen {

void DefaultTienLenCardMediator::inject(ioc::Injector& injector) {
    cardModel = injector.tryGet<ICardModel>();
}

void DefaultTienLenCardMediator::onRegister() {
    view().cardModel = cardModel;
}

void DefaultTienLenCardMediator::onRemove() {
    if (cardModel && view().CardValue) {
        RemoveSelected(*cardModel, *view().CardValue);
    }
}

}  // namespace quorva::games::tienlen
