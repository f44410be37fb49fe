/*
 * Builds a card's log text from its three raw numbers, without rank or suit names.
 */
#include "games/tienlen/rules/TienLenCard.h"

namespace quorva::games::tienlen {

std::string TienLenCard::ToString() const {
    return "ID: " + std::to_string(id) + ", Index: " + std::to_string(index) +
           ", Attribute: " + std::to_string(attribute);
}

}  // namespace quorva::games::tienlen
