#pragma once

#include "games/texas/layouts/chips/TexasChipMediatorOf.h"
#include "games/texas/layouts/modern/TexasHoldemChipView.h"

namespace quorva::games::texas {

// The modern chip view's six room events. No room pairs it: the modern table
// is offered by nothing, so only a test registers it.
class TexasHoldemChipMediator final : public TexasChipMediatorOf<TexasHoldemChipView> {};

}  // namespace quorva::games::texas
