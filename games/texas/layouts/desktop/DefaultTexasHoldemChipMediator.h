#pragma once

#include "games/texas/layouts/chips/TexasChipMediatorOf.h"
#include "games/texas/layouts/desktop/DefaultTexasHoldemChipView.h"

namespace quorva::games::texas {

// The desktop chip view's six room events; the Texas room pairs it.
class DefaultTexasHoldemChipMediator final
    : public TexasChipMediatorOf<DefaultTexasHoldemChipView> {};

}  // namespace quorva::games::texas
