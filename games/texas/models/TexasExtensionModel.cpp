#include "games/texas/models/TexasExtensionModel.h"

namespace quorva::texas {

void TexasExtensionModel::Reset() {
    IsActiveShield_ = false;
    OwnShieldCard_ = kNoShieldCard;
    ListAlreadyPeekCard_ = {};
}

}  // namespace quorva::texas
