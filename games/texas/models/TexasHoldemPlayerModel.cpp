/*
 * Empties the identity, gifts and hand state in place; IsBet keeps its value, and both cards
 * return to 0.
 */
#include "games/texas/models/TexasHoldemPlayerModel.h"

namespace quorva::games::texas {

void TexasHoldemPlayerModel::ClearData() {
    IsOnGame_ = false;
    IsShowCard_ = false;
    StayGifts_ = {};
    StatusPlayer_ = 0;
    UserKey_.clear();
    Username_.clear();
    GenderKey_.clear();
    AvatarKey_.clear();
    Cards_ = {0, 0};
}

}  // namespace quorva::games::texas
