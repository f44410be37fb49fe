#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "games/dice/models/DiceRecords.h"

namespace quorva::games::dice {

// The settlement's figures: the table pile, the four dealer stacks, the payout
// owed on each box and the winning boxes that held a stake. Every sum and
// product saturates at the 64-bit limit (logged); no figure goes negative.
class DiceChipLedger {
  public:
    // The payout sources in the order they are tried, as chip anchor codes.
    enum Source : std::uint8_t {
        Table = 18,
        PlayerHold = 20,
        PlayerTotalBet = 21,
        ServerHold = 23,
        ServerTotalBet = 24,
    };
    static constexpr std::array<Source, 5> kPayOrder{Table, PlayerTotalBet, PlayerHold,
                                                     ServerTotalBet, ServerHold};

    // One source touched by a payout: emptied (it held less), or covering it.
    struct Take {
        Source source;
        bool covers;
        std::int64_t left;  // the source's figure afterwards
    };

    static std::int64_t add(std::int64_t a, std::int64_t b);
    static std::int64_t times(std::int64_t amount, std::int64_t count);

    // Nine zeros, no wins, an empty pile; the dealer figures too.
    void reset();
    void dealers(const DealerItem* player, const DealerItem* server);
    // Boxes 1 to 8 with a stake: owed Amount x occurrences in the win codes,
    // else lost to the pile. Returns the lost boxes in order.
    std::vector<std::uint8_t> drawDone(const std::array<std::int64_t, 9>& stakes,
                                       const std::vector<DiceCode>& winCodes);
    // The sources a payout of p touches, in order; the covering one (if any)
    // last. The payout sought does not shrink by what an emptied source held.
    std::vector<Take> pay(std::int64_t p);

    std::int64_t figure(Source s) const;
    void empty(Source s) { set(s, 0); }

    std::int64_t table_Amount = 0;
    std::int64_t player_dealer_TotalBetAmount = 0;
    std::int64_t player_dealer_HoldAmount = 0;
    std::int64_t server_dealer_TotalBetAmount = 0;
    std::int64_t server_dealer_HoldAmount = 0;
    std::array<std::int64_t, 9> dices_Amount{};
    std::vector<std::uint8_t> diceWins;

  private:
    void set(Source s, std::int64_t v);
};

}  // namespace quorva::games::dice
