/*
 * Hands the view its config before the first fill, since badge and gift addresses are built from
 * it, then refills on each model update.
 */
#include "social/friends/views/MobileForwardUserMediator.h"

#include "social/friends/models/ForwardUserModel.h"

namespace quorva::social {

void MobileForwardUserMediator::onRegister() {
    view().configModel = configModel;
    view().SetData(forwardUserModel->UserItem());
    listen(dispatcher(), ForwardUserModel::UPDATE,
           [this] { view().SetData(forwardUserModel->UserItem()); });
}

}  // namespace quorva::social
