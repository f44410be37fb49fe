/*
 * Clears the shield flag and its card together, so neither outlasts the hand.
 */
#include "games/texas/models/TexasExtensionModel.h"

namespace quorva::games::texas {

void TexasExtensionModel::Reset() {
    IsActiveShield_ = false;
    OwnShieldCard_ = kNoShieldCard;
    ListAlreadyPeekCard_ = {};
}

}  // namespace quorva::games::texas
