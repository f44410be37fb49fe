/*
 * Looks up each id of a list in the card table, keeps the cards found in their order and remembers
 * the other numbers until the destructor logs them.
 */
#include "games/tienlen/rules/CardIdReader.h"

#include <utility>

#include "games/tienlen/rules/Stack.h"
#include "platform/log/Log.h"

namespace quorva::games::tienlen {

CardIdReader::CardIdReader(std::string message) : message_(std::move(message)) {}

// Several lists read by one reader share this one line, as leftOut_ grows over the calls to Cards.
CardIdReader::~CardIdReader() {
    if (leftOut_.empty()) {
        return;
    }
    std::string line = "CardIdReader:: " + message_ + ": left out numbers that are no card id:";
    for (const std::int32_t id : leftOut_) {
        line += ' ';
        line += std::to_string(id);
    }
    log::warning(line);
}

CardList CardIdReader::Cards(const std::optional<std::vector<std::int32_t>>& ids) {
    CardList cards;
    if (!ids) {
        return cards;
    }
    cards.reserve(ids->size());
    for (const std::int32_t id : *ids) {
        if (const TienLenCard* card = Stack::getCard(id)) {
            cards.emplace_back(*card);
        } else {
            leftOut_.push_back(id);
        }
    }
    return cards;
}

// The temporary reader is destroyed before this function returns, so the warning is written by
// then.
CardList CardsFromIds(const std::optional<std::vector<std::int32_t>>& ids, std::string message) {
    return CardIdReader(std::move(message)).Cards(ids);
}

}  // namespace quorva::games::tienlen
