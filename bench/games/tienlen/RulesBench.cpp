// The legal-move check as the table makes it on every tap of the move button
// (classify the selection, then the beat rule against the group on the
// table), and each suggestion search over a full hand. References beside
// them: copying and sorting the same cards, the least either must do.
// "allocs" counts heap allocations per operation.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <random>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "games/tienlen/rules/BeatRule.h"
#include "games/tienlen/rules/Stack.h"

namespace quorva::games::tienlen {
namespace {

// Samples are prepared before timing and then used in turn by i++ % kSamples, so a run longer than
// 4,096 iterations starts again at the first one.
constexpr std::size_t kSamples = 4096;

// Returns a fresh copy on each call, since the callers shuffle and cut it. They cut at up to 26
// cards, so the deck must hold at least that many.
CardList deck() {
    return CardList(Stack::Cards().begin(), Stack::Cards().end());
}

// One tap to check: the chosen cards, the group lying on the table and the seat's state. An empty
// previous means there is nothing to beat and is passed on as a null pointer.
struct Move {
    CardList selection;
    std::optional<GroupCard> previous;
    SeatRound seat;
};

// A random valid group to beat (or none, one time in five), by taking the
// weakest group of a random kind from a random hand.
std::optional<GroupCard> randomPrevious(std::mt19937& rng) {
    using SearchFn = std::optional<GroupCard> (*)(std::span<const CardRef>, const GroupCard*);
    static constexpr SearchFn searches[] = {Stack::GetSingle,         Stack::GetDouble,
                                            Stack::GetTriple,         Stack::GetStraight,
                                            Stack::GetDoubleStraight, Stack::GetFourOfAKind};
    if (rng() % 5 == 0) {
        return std::nullopt;
    }
    // A hand of 20 cards may lack the drawn kind. Each retry draws a new hand and a new kind, so
    // the loop ends with some group, and kinds that are easy to find come up more often than rare
    // ones.
    for (;;) {
        CardList cards = deck();
        std::shuffle(cards.begin(), cards.end(), rng);
        cards.erase(cards.begin() + 20, cards.end());
        if (auto group = searches[rng() % std::size(searches)](cards, nullptr)) {
            return group;
        }
    }
}

// Selections of 1 to 13 cards of a random hand; with `valid`, only
// selections that are combinations.
std::vector<Move> moves(bool valid) {
    // Fixed seeds give the same samples on every call, so MoveCheck and SortOnly work on identical
    // moves for the same value of valid.
    std::mt19937 rng(valid ? 7 : 3);
    std::vector<Move> out;
    while (out.size() < kSamples) {
        CardList cards = deck();
        std::shuffle(cards.begin(), cards.end(), rng);
        cards.erase(cards.begin() + 13, cards.end());
        Move move;
        if (valid) {
            // Reuses the generator of groups to beat as a source of valid combinations; its empty
            // results, one in five, are skipped and drawn again.
            auto group = randomPrevious(rng);
            if (!group) {
                continue;
            }
            move.selection.assign(group->Cards().begin(), group->Cards().end());
            // The group is shuffled so that the check does not get its cards in the order the
            // search left them.
            std::shuffle(move.selection.begin(), move.selection.end(), rng);
        } else {
            // rng() % 13 is 0 to 12, so between 1 and 13 cards are taken from the front of the
            // shuffled hand.
            move.selection.assign(cards.begin(), cards.begin() + 1 + rng() % 13);
        }
        move.previous = randomPrevious(rng);
        // The first flag is true seven times in eight, the second once in eight. Braces evaluate
        // from left to right, which keeps the order of the two draws fixed.
        move.seat = SeatRound{rng() % 8 != 0, rng() % 8 == 0};
        out.push_back(std::move(move));
    }
    return out;
}

// Call it right after the timed loop, with a count read just before that loop. kAvgIterations
// divides the difference by the number of iterations.
void reportAllocations(benchmark::State& state, std::size_t before) {
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(quorva::bench::allocationCount() - before),
                           benchmark::Counter::kAvgIterations);
}

void MoveCheck(benchmark::State& state, bool valid) {
    const std::vector<Move> samples = moves(valid);
    CardList selection;
    // Room for 13 cards is reserved before counting starts, so copying a selection of that size
    // reuses the buffer and adds nothing to allocs.
    selection.reserve(13);
    std::size_t i = 0;
    const std::size_t before = quorva::bench::allocationCount();
    for (auto _ : state) {
        const Move& move = samples[i++ % kSamples];
        selection.assign(move.selection.begin(), move.selection.end());
        const auto made = GroupCard::Make(selection);
        // A selection that is no combination has no group, and the && then skips CanBeat. Random
        // selections can therefore end after classification, while valid ones go on to the beat
        // rule.
        const bool legal =
            made.group &&
            CanBeat(*made.group, move.previous ? &*move.previous : nullptr, move.seat);
        benchmark::DoNotOptimize(legal);
    }
    reportAllocations(state, before);
}

void SortOnly(benchmark::State& state, bool valid) {
    const std::vector<Move> samples = moves(valid);
    CardList selection;
    selection.reserve(13);
    std::size_t i = 0;
    const std::size_t before = quorva::bench::allocationCount();
    for (auto _ : state) {
        const Move& move = samples[i++ % kSamples];
        // Sorting works in place, so each iteration needs a new unsorted copy; otherwise later
        // rounds would sort cards already in order.
        selection.assign(move.selection.begin(), move.selection.end());
        std::sort(selection.begin(), selection.end(),
                  [](const TienLenCard& a, const TienLenCard& b) { return a.id < b.id; });
        benchmark::DoNotOptimize(selection.data());
    }
    reportAllocations(state, before);
}

BENCHMARK_CAPTURE(MoveCheck, random_selection, false);
BENCHMARK_CAPTURE(SortOnly, random_selection, false);
BENCHMARK_CAPTURE(MoveCheck, valid_selection, true);
BENCHMARK_CAPTURE(SortOnly, valid_selection, true);

struct Hand {
    CardList cards;
    std::optional<GroupCard> toBeat;
};

using SearchFn = std::optional<GroupCard> (*)(std::span<const CardRef>, const GroupCard*);

// Random 13-card hands, each with a random group of the searched kind to
// beat (none one time in five).
std::vector<Hand> hands(SearchFn search) {
    std::mt19937 rng(11);
    std::vector<Hand> out;
    while (out.size() < kSamples) {
        CardList cards = deck();
        std::shuffle(cards.begin(), cards.end(), rng);
        Hand hand;
        hand.cards.assign(cards.begin(), cards.begin() + 13);
        // The group to beat comes from 26 cards of a second shuffle of the whole deck, so it may
        // share cards with the hand. If the search finds nothing in them, toBeat stays empty,
        // which adds to the one in five left without a group.
        if (rng() % 5 != 0) {
            std::shuffle(cards.begin(), cards.end(), rng);
            cards.erase(cards.begin() + 26, cards.end());
            hand.toBeat = search(cards, nullptr);
        }
        out.push_back(std::move(hand));
    }
    return out;
}

// The hands are dealt from one fixed seed and the search draws no random numbers, so every search
// gets the same 13-card hands; only the groups to beat differ. Searches that find nothing are
// timed as well.
void Search(benchmark::State& state, SearchFn search) {
    const std::vector<Hand> samples = hands(search);
    std::size_t i = 0;
    const std::size_t before = quorva::bench::allocationCount();
    for (auto _ : state) {
        const Hand& hand = samples[i++ % kSamples];
        auto result = search(hand.cards, hand.toBeat ? &*hand.toBeat : nullptr);
        benchmark::DoNotOptimize(result);
    }
    reportAllocations(state, before);
}

void CopyAndSortHand(benchmark::State& state) {
    const std::vector<Hand> samples = hands(Stack::GetSingle);
    std::size_t i = 0;
    const std::size_t before = quorva::bench::allocationCount();
    for (auto _ : state) {
        const Hand& hand = samples[i++ % kSamples];
        // Built anew in each iteration, unlike the reused buffer in SortOnly, so making and
        // freeing the copy counts towards both time and allocs.
        CardList copy(hand.cards.begin(), hand.cards.end());
        std::sort(copy.begin(), copy.end(),
                  [](const TienLenCard& a, const TienLenCard& b) { return a.id < b.id; });
        benchmark::DoNotOptimize(copy.data());
    }
    reportAllocations(state, before);
}

BENCHMARK(CopyAndSortHand);
BENCHMARK_CAPTURE(Search, GetSingle, Stack::GetSingle);
BENCHMARK_CAPTURE(Search, GetDouble, Stack::GetDouble);
BENCHMARK_CAPTURE(Search, GetTriple, Stack::GetTriple);
BENCHMARK_CAPTURE(Search, GetFourOfAKind, Stack::GetFourOfAKind);
BENCHMARK_CAPTURE(Search, GetStraight, Stack::GetStraight);
BENCHMARK_CAPTURE(Search, GetDoubleStraight, Stack::GetDoubleStraight);

}  // namespace
}  // namespace quorva::games::tienlen
