/*
 * Fills one leader row: both labels take the caller's colour, and a label that is not bound is
 * skipped while the other is still written.
 */
#include "games/dice/views/MobileDiceProgressive/DiceJackPotPlayerItemVO.h"

namespace quorva::games::dice {

void DiceJackPotPlayerItemVO::SetData(const std::string& name, std::int32_t winCount,
                                      ui::Color color) {
    if (auto* t = TxtName.get()) {
        t->setText(name);
        t->setColor(color);
    }
    if (auto* t = TxtWinCount.get()) {
        t->setText(winCount == 0 ? std::string("---") : std::to_string(winCount));
        t->setColor(color);
    }
}

}  // namespace quorva::games::dice
