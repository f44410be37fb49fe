/*
 * Blanks the column texts of a grid row, passing over references that are not set.
 */
#include "games/dice/tournament/TourDiceUserList/TourUserGridCellVO.h"

namespace quorva::games::dice {

void TourUserGridCellVO::Init() {
    for (const auto& text : ListUser) {
        if (auto* t = text.get()) {
            t->setText(std::string());
        }
    }
}

}  // namespace quorva::games::dice
