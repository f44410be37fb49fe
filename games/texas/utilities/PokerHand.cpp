/*
 * Finds the best poker hand in two to seven cards by testing categories from the strongest down
 * and returning the first that fits. The list is sorted ascending first, and later steps rely on
 * that to take the highest cards from its end. The category searches for sets and straights put
 * the key card at the front of their result, and the score is read from there. The draw estimate
 * runs the same search once for each possible seventh card.
 */
#include "games/texas/utilities/PokerHand.h"

#include <algorithm>
#include <array>

namespace quorva::games::texas {
namespace {

constexpr std::int32_t kAceHigh = 14;
constexpr std::int32_t kTen = 10;
constexpr std::size_t kHandSize = 5;
constexpr std::size_t kFewest = 2;
constexpr std::size_t kMost = 7;
constexpr std::int32_t kSuits = 4;

// Points are the category's highest value less 14 plus the key card; two
// pairs add both pairs to the highest value of one pair.
constexpr std::int32_t base(HandType type) {
    // A pair of kings scores 41 - 14 + 13 = 40; kings and nines score 41 + 13 + 9 = 63, above the
    // best single pair at 41.
    return type == HandType::TwoPairs ? static_cast<std::int32_t>(HandType::OnePair)
                                      : static_cast<std::int32_t>(type) - kAceHigh;
}

bool sameRank(const PokerCard& a, const PokerCard& b) {
    return a.cardPoint() == b.cardPoint();
}

void sortCards(CardList& cards) {
    std::stable_sort(cards.begin(), cards.end(),
                     [](const PokerCard& a, const PokerCard& b) { return a.CompareTo(b) < 0; });
}

bool allValid(const CardList& cards) {
    return std::all_of(cards.begin(), cards.end(),
                       [](const PokerCard& c) { return PokerCard::isValidId(c.id); });
}

bool contains(const CardList& cards, const PokerCard& card) {
    // The match is by id, so an ace given as rank 1 does not match the same ace given as 14.
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

// Card i followed by every other card that `match` accepts, in list order.
template <class Match>
CardList gather(const CardList& bases, std::size_t i, Match match) {
    CardList out{bases[i]};
    for (std::size_t j = 0; j < bases.size(); ++j) {
        if (j != i && match(bases[j])) {
            out.push_back(bases[j]);
        }
    }
    return out;
}

// The highest rank present exactly n times.
std::optional<CardList> ofAKind(const CardList& bases, std::size_t n, bool acceptThree) {
    // Scanning from the end makes the highest rank win in an ascending list. A group of n cards
    // has its last member at index n - 1 or later, so lower starts are pointless.
    for (std::size_t i = bases.size(); i-- > n - 1;) {
        CardList found =
            gather(bases, i, [&](const PokerCard& c) { return sameRank(c, bases[i]); });
        if (found.size() == n) {
            return found;
        }
        // Lets a second three serve as a full house's pair: K K K 9 9 9 2 leaves three nines
        // beside the kings, and two of them are returned.
        if (acceptThree && found.size() == 3) {
            found.erase(found.begin() + 1);
            return found;
        }
    }
    return std::nullopt;
}

// A straight card with the rank the scan works with: aces at the low end
// count as 1, every other place as the card's point.
struct StraightCard {
    PokerCard card;
    std::int32_t rank;
};

BestHand make(CardList cards, HandType type, std::int32_t point) {
    return BestHand{std::move(cards), type, point};
}

BestHand holeCards(const CardList& bases) {
    const PokerCard& first = bases[0];
    const PokerCard& second = bases[1];
    if (sameRank(first, second)) {
        return make(bases, HandType::OnePair, base(HandType::OnePair) + first.cardPoint());
    }
    // Ace and king give 14 + 13 = 27, the top of the category; a pair of twos already scores 27 +
    // 2 = 29.
    return make(bases, HandType::HighCard, first.cardPoint() + second.cardPoint());
}

std::optional<BestHand> flushHand(const CardList& bases) {
    // getAllFlush sorts the list it is given, so it works on a copy and this const input stays as
    // it is.
    CardList copy = bases;
    auto suited = PokerHand::getAllFlush(copy);
    if (!suited) {
        return std::nullopt;
    }
    // getAllFlush returns its cards from the high end, while the code below needs the highest at
    // the back.
    sortCards(*suited);
    if (auto straight = PokerHand::getStraight(*suited)) {
        // The front card is the top of the run, not the ace in A 2 3 4 5: that hand scores 138 + 5
        // = 143.
        const std::int32_t point = base(HandType::StraightFlush) + straight->front().cardPoint();
        return make(std::move(*straight), HandType::StraightFlush, point);
    }
    const std::int32_t point = base(HandType::Flush) + suited->back().cardPoint();
    CardList five(suited->end() - kHandSize, suited->end());
    return make(std::move(five), HandType::Flush, point);
}

BestHand fiveOrMore(CardList& bases) {
    sortCards(bases);
    // Must come before flushHand, which would report the same cards as an ace-high straight flush
    // with 138 + 14 = 152 instead of 166.
    if (auto royal = PokerHand::getRoyalFlush(bases)) {
        return make(std::move(*royal), HandType::RoyalFlush,
                    static_cast<std::int32_t>(HandType::RoyalFlush));
    }
    if (auto flush = flushHand(bases)) {
        return std::move(*flush);
    }
    if (auto four = PokerHand::getFourOfAKind(bases)) {
        const std::int32_t point = base(HandType::FourOfAKind) + four->front().cardPoint();
        // With five or more cards at least one is left over; the highest completes the hand but
        // adds nothing to the score.
        four->push_back(PokerHand::getRemainCard(bases, *four).back());
        return make(std::move(*four), HandType::FourOfAKind, point);
    }
    // Looked up once and used twice: with a pair it makes a full house, which outranks a straight,
    // but alone it has to wait until the straight has been ruled out.
    const auto three = PokerHand::getThreeOfAKind(bases);
    if (three) {
        if (auto pair = PokerHand::getPair(PokerHand::getRemainCard(bases, *three))) {
            CardList cards = *three;
            cards.insert(cards.end(), pair->begin(), pair->end());
            return make(std::move(cards), HandType::FullHouse,
                        base(HandType::FullHouse) + three->front().cardPoint());
        }
    }
    if (auto straight = PokerHand::getStraight(bases)) {
        const std::int32_t point = base(HandType::Straight) + straight->front().cardPoint();
        return make(std::move(*straight), HandType::Straight, point);
    }
    if (three) {
        const CardList rest = PokerHand::getRemainCard(bases, *three);
        CardList cards = *three;
        // The rest is sorted ascending, so its last two cards are the best kickers.
        cards.push_back(rest[rest.size() - 1]);
        cards.push_back(rest[rest.size() - 2]);
        return make(std::move(cards), HandType::ThreeOfAKind,
                    base(HandType::ThreeOfAKind) + three->front().cardPoint());
    }
    if (auto pair = PokerHand::getPair(bases)) {
        const CardList rest = PokerHand::getRemainCard(bases, *pair);
        CardList cards = *pair;
        if (auto second = PokerHand::getPair(rest)) {
            cards.insert(cards.end(), second->begin(), second->end());
            // With three pairs the lowest can supply the kicker: A A K K 9 9 4 leaves 9 9 4, so a
            // nine is added and the score is 41 + 14 + 13 = 68.
            cards.push_back(PokerHand::getRemainCard(rest, *second).back());
            return make(
                std::move(cards), HandType::TwoPairs,
                base(HandType::TwoPairs) + pair->front().cardPoint() + second->front().cardPoint());
        }
        // Reading the rest backwards takes its three highest cards, highest first. Five cards less
        // the pair leave exactly the three needed.
        cards.insert(cards.end(), rest.rbegin(), rest.rbegin() + 3);
        return make(std::move(cards), HandType::OnePair,
                    base(HandType::OnePair) + pair->front().cardPoint());
    }
    const std::size_t n = bases.size();
    CardList five(bases.end() - kHandSize, bases.end());
    return make(std::move(five), HandType::HighCard,
                bases[n - 1].cardPoint() + bases[n - 2].cardPoint());
}

// Every card of ranks 2 to 14 (the ace as 14), less those held (an ace held
// as rank 1 is held as 14 too).
CardList unseenCards(const CardList& held) {
    CardList out;
    for (std::int32_t rank = 2; rank <= kAceHigh; ++rank) {
        for (std::int32_t suit = 0; suit < kSuits; ++suit) {
            const PokerCard card(rank * 10 + suit);
            const bool isHeld = std::any_of(held.begin(), held.end(), [&](const PokerCard& h) {
                return sameRank(h, card) && h.attribute == card.attribute;
            });
            if (!isHeld) {
                out.push_back(card);
            }
        }
    }
    return out;
}

}  // namespace

std::optional<BestHand> PokerHand::getBest(CardList& bases) {
    if (bases.size() < kFewest || bases.size() > kMost || !allValid(bases)) {
        return std::nullopt;
    }
    // Two to four cards leave the caller's list in its order; five or more reach fiveOrMore, which
    // sorts that list in place.
    if (bases.size() < kHandSize) {
        return holeCards(bases);
    }
    return fiveOrMore(bases);
}

std::int32_t PokerHand::guessBestRankPoint(CardList& bases) {
    constexpr std::size_t kSix = 6;
    constexpr std::int32_t kStraightDraw = 48;
    if (bases.size() < kHandSize || bases.size() > kSix || !allValid(bases)) {
        return 0;
    }
    sortCards(bases);
    // High card is the floor, so five cards, which skip the search below, return 27 / 2 = 13.
    std::int32_t best = static_cast<std::int32_t>(HandType::HighCard);
    if (bases.size() == kSix) {
        for (const PokerCard& card : unseenCards(bases)) {
            CardList candidate = bases;
            candidate.push_back(card);
            // Six valid cards plus an unseen one are seven valid cards, so getBest returns a value
            // here and the dereference holds.
            const auto hand = getBest(candidate);
            const auto type = static_cast<std::int32_t>(hand->Type);
            // Categories above a flush are ignored. A type the six cards already hold counts as
            // well, so two pairs give at least 68 / 2 = 34.
            if (type > best && type <= static_cast<std::int32_t>(HandType::Flush)) {
                if (hand->Type == HandType::Straight) {
                    // Equals 96 / 2, the halving applied to the other categories, and ends the
                    // search without trying the remaining cards.
                    return kStraightDraw;
                }
                best = type;
            }
        }
    }
    return best / 2;
}

CardList PokerHand::getRemainCard(const CardList& bases, const CardList& cards) {
    CardList out;
    for (const PokerCard& card : bases) {
        if (!contains(cards, card)) {
            out.push_back(card);
        }
    }
    // Callers take kickers from the back of this list, so it has to be ascending.
    sortCards(out);
    return out;
}

std::optional<CardList> PokerHand::getFlush(const CardList& bases) const {
    // Five cards of one suit cannot all fit in indexes 0 to 3, so one of them is met by the time i
    // reaches 4. Fewer than five cards skip the loop.
    for (std::size_t i = bases.size(); i-- > 4;) {
        CardList found{bases[i]};
        // Stops at five cards, filling up from the front of the list, so the result need not hold
        // the suit's highest cards; getAllFlush collects the whole suit instead.
        for (std::size_t j = 0; j < bases.size() && found.size() < kHandSize; ++j) {
            if (j != i && bases[j].attribute == bases[i].attribute) {
                found.push_back(bases[j]);
            }
        }
        if (found.size() >= kHandSize) {
            return found;
        }
    }
    return std::nullopt;
}

std::optional<CardList> PokerHand::getAllFlush(CardList& bases) {
    sortCards(bases);
    for (std::size_t i = bases.size(); i-- > 4;) {
        CardList found{bases[i]};
        for (std::size_t j = bases.size(); j-- > 0;) {
            if (j != i && bases[j].attribute == bases[i].attribute) {
                found.push_back(bases[j]);
            }
        }
        // Keeps six or seven suited cards together, because a straight flush may lie below the
        // highest five: K 9 8 7 6 5 of one suit holds a nine-high one.
        if (found.size() >= kHandSize) {
            return found;
        }
    }
    return std::nullopt;
}

std::optional<CardList> PokerHand::getFourOfAKind(const CardList& bases) {
    return ofAKind(bases, 4, false);
}

std::optional<CardList> PokerHand::getThreeOfAKind(const CardList& bases) {
    return ofAKind(bases, 3, false);
}

std::optional<CardList> PokerHand::getPair(const CardList& bases) {
    // Accepting three is what allows a full house from two threes; the four and three lookups
    // demand the exact count.
    return ofAKind(bases, 2, true);
}

std::optional<CardList> PokerHand::getStraight(const CardList& bases) {
    // Aces go in first as rank 1 and again in sorted place as 14, which keeps the ranks ascending
    // and lets one scan find both A 2 3 4 5 and 10 J Q K A.
    std::vector<StraightCard> work;
    for (const PokerCard& card : bases) {
        if (card.cardPoint() == kAceHigh) {
            work.push_back({card, 1});
        }
    }
    CardList sorted = bases;
    sortCards(sorted);
    for (const PokerCard& card : sorted) {
        work.push_back({card, card.cardPoint()});
    }
    // Tries the highest top card first. With 2 3 4 5 K A the ranks are 1 2 3 4 5 13 14: tops 14
    // and 13 fail, then 5 collects 4, 3, 2 and 1.
    for (std::size_t s = work.size(); s-- > 4;) {
        const StraightCard& top = work[s];
        CardList found{top.card};
        std::int32_t k = 1;
        for (std::size_t j = s; j-- > 0 && found.size() < kHandSize;) {
            // k is the distance below the top wanted next. In 9 8 8 7 6 5 the second eight is
            // passed over, since k is already 2 and 8 + 2 is not 9.
            if (work[j].rank + k == top.rank) {
                found.push_back(work[j].card);
                ++k;
            }
        }
        if (found.size() < kHandSize) {
            continue;
        }
        // An ace given high is replaced by the same ace given as rank 1 when
        // the list holds both.
        for (PokerCard& card : found) {
            if (card.index == kAceHigh) {
                const PokerCard low(10 + card.attribute);
                if (contains(bases, low)) {
                    card = low;
                }
            }
        }
        return found;
    }
    return std::nullopt;
}

std::optional<CardList> PokerHand::getRoyalFlush(const CardList& bases) {
    constexpr std::array<std::int32_t, 5> kRanks = {kTen, 11, 12, 13, kAceHigh};
    for (std::int32_t suit = 0; suit < kSuits; ++suit) {
        std::vector<std::size_t> places;
        for (const std::int32_t rank : kRanks) {
            const auto it = std::find_if(bases.begin(), bases.end(), [&](const PokerCard& c) {
                // Comparing cardPoint lets an ace given as rank 1 complete the royal flush.
                return c.attribute == suit && c.cardPoint() == rank;
            });
            if (it == bases.end()) {
                // One missing rank rules out the suit: places stays shorter than five and the size
                // check below fails.
                break;
            }
            places.push_back(static_cast<std::size_t>(it - bases.begin()));
        }
        if (places.size() == kRanks.size()) {
            // Ranks were looked up from ten to ace; sorting the positions returns the cards in the
            // order of the given list.
            std::sort(places.begin(), places.end());
            CardList found;
            for (const std::size_t place : places) {
                found.push_back(bases[place]);
            }
            return found;
        }
    }
    return std::nullopt;
}

}  // namespace quorva::games::texas
