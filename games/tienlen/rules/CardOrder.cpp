/*
 * Puts cards into id order, using each card's position in the shared table as its sort key where
 * that is possible.
 */
#include "games/tienlen/rules/CardOrder.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>

#include "games/tienlen/rules/Stack.h"

namespace quorva::games::tienlen {

void SortById(std::span<CardRef> cards) {
    const auto& table = Stack::Cards();
    // std::less orders unrelated pointers too, which a plain < does not promise.
    const std::less<const TienLenCard*> before;
    std::uint64_t set = 0;
    for (const TienLenCard& card : cards) {
        if (before(&card, table.data()) || !before(&card, table.data() + table.size())) {
            // An empty set cannot match the count of a non-empty span, so the comparison sort
            // below takes over.
            set = 0;
            break;
        }
        set |= std::uint64_t{1} << (&card - table.data());
    }
    if (static_cast<std::size_t>(std::popcount(set)) != cards.size()) {
        // Cards from outside the table, or the same card twice.
        std::sort(cards.begin(), cards.end(),
                  [](const TienLenCard& a, const TienLenCard& b) { return a.id < b.id; });
        return;
    }
    for (CardRef& slot : cards) {
        // The lowest set bit is the lowest id left: ids 50 and 30 set bits 8 and 0, so 30 is
        // written first.
        slot = table[static_cast<std::size_t>(std::countr_zero(set))];
        set &= set - 1;
    }
}

}  // namespace quorva::games::tienlen
