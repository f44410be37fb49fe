/*
 * Injection has to come before registration, since onRegister copies the pointer into the view;
 * removal goes straight to RemoveSelected and does not lower the card as UnPop would.
 */
#include "games/tienlen/views/objects/TienLenCardMediator.h"

namespace quorva::games::tienlen {

void TienLenCardMediator::inject(ioc::Injector& injector) {
    cardModel = injector.tryGet<ICardModel>();
}

void TienLenCardMediator::onRegister() {
    view().cardModel = cardModel;
}

void TienLenCardMediator::onRemove() {
    if (cardModel && view().CardValue) {
        RemoveSelected(*cardModel, *view().CardValue);
    }
}

}  // namespace quorva::games::tienlen
