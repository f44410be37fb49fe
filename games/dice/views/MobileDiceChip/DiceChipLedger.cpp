/*
 * Computes what a finished draw costs and who pays for it, without touching the screen. drawDone
 * splits the stakes into payouts owed per box and a pile of lost stakes; pay then takes a payout
 * from that pile or from the dealer figures loaded by dealers. The calls share one set of figures
 * and each pay lowers them, so the order in which boxes are paid affects which source covers a
 * later one.
 */
#include "games/dice/views/MobileDiceChip/DiceChipLedger.h"

#include <algorithm>
#include <limits>

#include "platform/log/Log.h"

namespace quorva::games::dice {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

std::int64_t nonNegative(std::int64_t v) {
    return std::max<std::int64_t>(v, 0);
}

}  // namespace

// Negative inputs count as 0 before the sum: add(-5, 7) gives 7.
std::int64_t DiceChipLedger::add(std::int64_t a, std::int64_t b) {
    std::int64_t out = 0;
    if (__builtin_add_overflow(nonNegative(a), nonNegative(b), &out)) {
        log::warning("DiceChipLedger: a sum passed the 64-bit limit and was held at it");
        return kMax;
    }
    return out;
}

std::int64_t DiceChipLedger::times(std::int64_t amount, std::int64_t count) {
    std::int64_t out = 0;
    if (__builtin_mul_overflow(nonNegative(amount), nonNegative(count), &out)) {
        log::warning("DiceChipLedger: a payout passed the 64-bit limit and was held at it");
        return kMax;
    }
    return out;
}

// The four dealer figures keep their values here; dealers() overwrites them, with 0 for an absent
// dealer.
void DiceChipLedger::reset() {
    table_Amount = 0;
    dices_Amount.fill(0);
    diceWins.clear();
}

void DiceChipLedger::dealers(const DealerItem* player, const DealerItem* server) {
    player_dealer_TotalBetAmount = player != nullptr ? nonNegative(player->TotalBetAmount) : 0;
    player_dealer_HoldAmount = player != nullptr ? nonNegative(player->SecurityDeposit) : 0;
    server_dealer_TotalBetAmount = server != nullptr ? nonNegative(server->TotalBetAmount) : 0;
    server_dealer_HoldAmount = server != nullptr ? nonNegative(server->SecurityDeposit) : 0;
}

std::vector<std::uint8_t> DiceChipLedger::drawDone(const std::array<std::int64_t, 9>& stakes,
                                                   const std::vector<DiceCode>& winCodes) {
    // The pile restarts with each draw, but dices_Amount and diceWins build on what they hold, so
    // reset() has to come between two games.
    table_Amount = 0;
    std::vector<std::uint8_t> lost;
    for (std::uint8_t box = 1; box <= 8; ++box) {
        const std::int64_t amount = stakes[box];
        if (amount <= 0) {
            continue;
        }
        // A code may occur more than once and multiplies the payout. Stakes of 100 on box 1 and 50
        // on box 2 with codes {1, 1} make 200 owed on box 1, while the 50 goes to the pile.
        const auto count = std::count_if(winCodes.begin(), winCodes.end(), [box](DiceCode c) {
            return static_cast<std::uint8_t>(c) == box;
        });
        if (count > 0) {
            dices_Amount[box] = add(dices_Amount[box], times(amount, count));
            diceWins.push_back(box);
        } else {
            table_Amount = add(table_Amount, amount);
            lost.push_back(box);
        }
    }
    return lost;
}

// One source has to hold the full payout to cover it. For 60 with Table 30, PlayerTotalBet 50 and
// PlayerHold 100, the first two drop to 0 and PlayerHold covers, leaving 40. If none holds enough,
// the result has no covering entry.
std::vector<DiceChipLedger::Take> DiceChipLedger::pay(std::int64_t p) {
    std::vector<Take> out;
    if (p <= 0) {
        return out;
    }
    for (Source s : kPayOrder) {
        const std::int64_t held = figure(s);
        if (held <= 0) {
            continue;
        }
        // An exact match covers too, leaving 0 with covers set.
        if (held >= p) {
            set(s, held - p);
            out.push_back({s, true, held - p});
            return out;
        }
        set(s, 0);
        out.push_back({s, false, 0});
    }
    return out;
}

std::int64_t DiceChipLedger::figure(Source s) const {
    switch (s) {
        case Table:
            return table_Amount;
        case PlayerHold:
            return player_dealer_HoldAmount;
        case PlayerTotalBet:
            return player_dealer_TotalBetAmount;
        case ServerHold:
            return server_dealer_HoldAmount;
        case ServerTotalBet:
            return server_dealer_TotalBetAmount;
    }
    return 0;
}

void DiceChipLedger::set(Source s, std::int64_t v) {
    v = nonNegative(v);
    switch (s) {
        case Table:
            table_Amount = v;
            break;
        case PlayerHold:
            player_dealer_HoldAmount = v;
            break;
        case PlayerTotalBet:
            player_dealer_TotalBetAmount = v;
            break;
        case ServerHold:
            server_dealer_HoldAmount = v;
            break;
        case ServerTotalBet:
            server_dealer_TotalBetAmount = v;
            break;
    }
}

}  // namespace quorva::games::dice
