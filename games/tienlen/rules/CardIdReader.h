#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "games/tienlen/rules/TienLenCard.h"

namespace quorva::games::tienlen {

// Turns the card ids of one server message into shared cards, in their order.
// A number that is no card id is left out; the numbers left out are logged
// in one warning line for the message when the reader goes. (A single id
// that may name no card on purpose, the forced card, is read with
// Stack::getCard instead.)
class CardIdReader {
  public:
    // `message` names the message in the log line ("TienLenStepInfo").
    explicit CardIdReader(std::string message);
    ~CardIdReader();
    CardIdReader(const CardIdReader&) = delete;
    CardIdReader& operator=(const CardIdReader&) = delete;

    // An absent list gives no cards.
    CardList Cards(const std::optional<std::vector<std::int32_t>>& ids);

    const std::vector<std::int32_t>& LeftOut() const { return leftOut_; }

  private:
    std::string message_;
    std::vector<std::int32_t> leftOut_;
};

// One list of a message: CardIdReader(message).Cards(ids).
CardList CardsFromIds(const std::optional<std::vector<std::int32_t>>& ids, std::string message);

}  // namespace quorva::games::tienlen
