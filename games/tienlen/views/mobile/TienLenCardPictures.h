#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Sprite.h"

namespace quorva::games::tienlen {

// The table's card pictures: the shared card art ("cards/<rank><suit>",
// "cards/back") under the names the table looks up, "Card_" + id, the back
// as "Card_0". Suits run spades, clubs, diamonds, hearts (attribute 0..3).
struct TienLenCardPictures {
    // "cards/10H" for 103; "cards/back" for 0; empty for a number that is no card.
    static std::string ArtName(std::int32_t cardId);
    // The 53 pictures found in `sprites`, named "Card_" + id; a missing one is
    // logged and left out.
    static std::vector<ui::SpritePtr> Load(const ui::SpriteSource& sprites);
};

}  // namespace quorva::games::tienlen
