#include "games/texas/utilities/FastHandEvaluator.h"

#include <array>
#include <bit>

namespace quorva::games::texas {
namespace {

// Rank r below is the card's point less 2: the two is 0, the ace 12.
constexpr int kRanks = 13;
constexpr int kAceRank = 12;
constexpr std::uint32_t kRankMask = (1u << kRanks) - 1;
constexpr int kSuitShift = 16;
constexpr std::int32_t kIds = 144;
constexpr std::size_t kFewest = 5;
constexpr std::size_t kMost = 7;

// One card adds to a packed tally: the count of its rank in a 3-bit field
// at bit 3r (0 to 4), and the count of its suit in a 4-bit field from bit
// kSuitTally (0 to 7).
constexpr int kFieldBits = 3;
constexpr int kSuitTally = 40;
constexpr std::uint64_t kCountMask = (std::uint64_t{1} << (kFieldBits * kRanks)) - 1;
constexpr std::uint64_t kFieldLow = 01111111111111ull;  // bit 0 of every field
constexpr std::uint64_t kFour = kFieldLow << 2;
// Adding 3 to each suit count carries into its top bit exactly for five or more.
constexpr std::uint32_t kSuitCountBias = 0x3333;
constexpr std::uint32_t kSuitCountTop = 0x8888;

// The category's highest value less 14, to which the key card's point is
// added; two pairs add both pairs to the highest value of one pair.
constexpr std::int32_t base(HandType type) {
    return type == HandType::TwoPairs ? static_cast<std::int32_t>(HandType::OnePair)
                                      : static_cast<std::int32_t>(type) - 14;
}

constexpr std::int32_t point(int rank) {
    return rank + 2;
}

struct Tables {
    // Per card id: its bit in the per-suit rank masks (suit × 16 + rank), 0
    // for an id outside the encoding; and what it adds to the tally.
    std::array<std::uint64_t, kIds> bit{};
    std::array<std::uint64_t, kIds> tally{};
    // Per set of ranks: the point of the straight's top card, 0 for none.
    std::array<std::uint8_t, 1u << kRanks> straightTop{};
    // Per bit position of the rank counts: the rank of its field.
    std::array<std::uint8_t, 64> fieldRank{};
};

constexpr Tables makeTables() {
    Tables t;
    for (std::int32_t id = 0; id < kIds; ++id) {
        const std::int32_t rank = id / 10;
        const std::int32_t suit = id % 10;
        if (rank < 1 || rank > 14 || suit > 3) {
            continue;
        }
        const int r = rank == 1 ? kAceRank : rank - 2;
        const auto at = static_cast<std::size_t>(id);
        t.bit[at] = std::uint64_t{1} << (suit * kSuitShift + r);
        t.tally[at] = std::uint64_t{1} << (kFieldBits * r) | std::uint64_t{1}
                                                                 << (kSuitTally + 4 * suit);
    }
    constexpr std::uint32_t kRun = 0x1F;
    constexpr std::uint32_t kWheel = 1u << kAceRank | 0xF;
    for (std::uint32_t m = 0; m < (1u << kRanks); ++m) {
        std::uint8_t top = 0;
        for (int high = kAceRank; high >= 4 && top == 0; --high) {
            const std::uint32_t run = kRun << (high - 4);
            if ((m & run) == run) {
                top = static_cast<std::uint8_t>(point(high));
            }
        }
        if (top == 0 && (m & kWheel) == kWheel) {
            top = 5;
        }
        t.straightTop[m] = top;
    }
    for (std::size_t b = 0; b < t.fieldRank.size(); ++b) {
        t.fieldRank[b] = static_cast<std::uint8_t>(b / kFieldBits);
    }
    return t;
}

constexpr Tables kTables = makeTables();

int highestRank(std::uint32_t ranks) {
    return std::bit_width(ranks) - 1;
}

// The rank of the highest non-zero field; 0 for none.
int highestField(std::uint64_t fields) {
    return kTables.fieldRank[static_cast<std::size_t>(std::bit_width(fields)) - (fields != 0)];
}

std::uint64_t withoutHighest(std::uint64_t fields) {
    return fields & ~(std::uint64_t{1} << (std::bit_width(fields) - (fields != 0)));
}

HandScore flush(std::uint32_t suited) {
    const std::int32_t top = kTables.straightTop[suited];
    if (top == point(kAceRank)) {
        return {HandType::RoyalFlush, static_cast<std::int32_t>(HandType::RoyalFlush)};
    }
    if (top != 0) {
        return {HandType::StraightFlush, base(HandType::StraightFlush) + top};
    }
    return {HandType::Flush, base(HandType::Flush) + point(highestRank(suited))};
}

// Every candidate is computed and the strongest that holds is selected, so a
// random hand costs no mispredicted branch.
HandScore unsuited(std::uint64_t counts, std::uint32_t ranks) {
    const std::uint64_t fours = counts & kFour;
    const std::uint64_t threes = counts & (counts >> 1) & kFieldLow;
    const std::uint64_t pairs = (counts >> 1) & ~counts & kFieldLow;
    const std::uint64_t lowerPairs = withoutHighest(pairs);
    const std::uint64_t lowerThrees = withoutHighest(threes);
    const std::int32_t straight = kTables.straightTop[ranks];
    const int high = highestRank(ranks);
    const int three = highestField(threes);
    const int pair = highestField(pairs);

    std::int32_t score = point(high) + point(highestRank(ranks & ~(1u << high)));
    HandType type = HandType::HighCard;
    const auto pick = [&](bool holds, HandType t, std::int32_t p) {
        score = holds ? p : score;
        type = holds ? t : type;
    };
    pick(pairs != 0, HandType::OnePair, base(HandType::OnePair) + point(pair));
    pick(lowerPairs != 0, HandType::TwoPairs,
         base(HandType::TwoPairs) + point(pair) + point(highestField(lowerPairs)));
    pick(threes != 0, HandType::ThreeOfAKind, base(HandType::ThreeOfAKind) + point(three));
    pick(straight != 0, HandType::Straight, base(HandType::Straight) + straight);
    pick(threes != 0 && (lowerThrees | pairs) != 0, HandType::FullHouse,
         base(HandType::FullHouse) + point(three));
    pick(fours != 0, HandType::FourOfAKind,
         base(HandType::FourOfAKind) + point(highestField(fours)));
    return {type, score};
}

}  // namespace

std::optional<HandScore> FastHandEvaluator::evaluate(std::span<const std::int32_t> cardIds) {
    if (cardIds.size() < kFewest || cardIds.size() > kMost) {
        return std::nullopt;
    }
    std::uint64_t mask = 0;
    std::uint64_t tally = 0;
    for (const std::int32_t id : cardIds) {
        const auto at = static_cast<std::uint32_t>(id);
        // Ids beyond the table read id 0, which is no card.
        const std::size_t slot = at < static_cast<std::uint32_t>(kIds) ? at : 0;
        mask |= kTables.bit[slot];
        tally += kTables.tally[slot];
    }
    // An id outside the encoding adds no bit; a card given twice, one bit.
    if (static_cast<std::size_t>(std::popcount(mask)) != cardIds.size()) {
        return std::nullopt;
    }
    const auto suits = static_cast<std::uint32_t>(tally >> kSuitTally);
    if (const std::uint32_t flushSuit = (suits + kSuitCountBias) & kSuitCountTop) {
        const int suit = std::countr_zero(flushSuit) >> 2;
        return flush(static_cast<std::uint32_t>(mask >> (suit * kSuitShift)) & kRankMask);
    }
    const auto ranks = static_cast<std::uint32_t>(
        (mask | mask >> kSuitShift | mask >> (2 * kSuitShift) | mask >> (3 * kSuitShift)) &
        kRankMask);
    return unsuited(tally & kCountMask, ranks);
}

}  // namespace quorva::games::texas
