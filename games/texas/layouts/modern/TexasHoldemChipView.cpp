/*
 * Starts the shared chip stacks first, then runs the demonstration on them.
 */
#include "games/texas/layouts/modern/TexasHoldemChipView.h"

namespace quorva::games::texas {

void TexasHoldemChipView::onStart() {
    TexasChipStacks::onStart();
    TestTexasHoldemChipView();
}

}  // namespace quorva::games::texas
