// The seat rotation, the deal, the board, the rank banner and the winning cards.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "games/texas/layouts/desktop/DefaultTexasHoldemMainView.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/tween/NodeTweens.h"

namespace quorva::games::texas {
namespace {

// Animates the seats and cards of a hand, from the seat roll through the deal and the board to the
// highlight of the winning cards. RollPosition moves the seat objects along the homes RollPath
// lists, and DealCard starts a routine that serves the seats in the order DealOrder gives. Board
// cards open through openPlace, which also files them in CardOnTable under their card id;
// ShowWinCard later dims and raises cards through that same map. A card therefore has to be filed
// before a win can highlight it, and the map has to be emptied between hands.
constexpr std::array<const char*, 10> kRankSprites{
    "HIGHT CARD", "PAIR",       "TWO PAIRS",      "THREE OF A KIND", "STRAIGHT",
    "FLUSH",      "FULL HOUSE", "FOUR OF A KIND", "STRAIGHT FLUSH",  "ROYAL FLUSH",
};

constexpr std::int32_t kSeatCount = DefaultTexasHoldemMainView::kSeats;

std::int32_t wrap(std::int32_t pos) {
    // The second modulo is needed because % keeps the sign of a negative left side: -1 gives -1,
    // then 8, which is the seat before 0. A plain 10 gives 1.
    return ((pos % kSeatCount) + kSeatCount) % kSeatCount;
}

engine::Vector3 worldOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->position() : engine::Vector3{};
}

}  // namespace

const char* DefaultTexasHoldemMainView::RankSpriteName(std::int32_t rank) {
    // The range is tested while rank is still signed, because -1 cast to size_t would become a
    // huge index. Callers must handle the null result.
    return rank >= 0 && rank < static_cast<std::int32_t>(kRankSprites.size())
               ? kRankSprites[static_cast<std::size_t>(rank)]
               : nullptr;
}

std::vector<std::int32_t> DefaultTexasHoldemMainView::RollPath(std::int32_t fromPos,
                                                               std::int32_t i) {
    std::vector<std::int32_t> path;
    if (fromPos < 1 || fromPos > 8) {
        return path;
    }
    const std::int32_t start = wrap(i + fromPos);
    // Takes the shorter way round the nine seats. For i = 0, fromPos 2 starts at home 2 and steps
    // back through 1, 0; fromPos 7 starts at home 7 and steps forward through 8, 0. The start
    // itself is not part of the path, and a roll takes at most four steps.
    const bool forward = fromPos >= 5;
    const std::int32_t steps = forward ? kSeatCount - fromPos : fromPos;
    for (std::int32_t k = 1; k <= steps; ++k) {
        path.push_back(wrap(forward ? start + k : start - k));
    }
    return path;
}

void DefaultTexasHoldemMainView::RollPosition(std::int32_t fromPos) {
    // Zero means the own seat is already in place, so it returns without the warning that other
    // bad values get.
    if (fromPos == 0) {
        return;
    }
    if (fromPos < 1 || fromPos > 8 || ListPlayerObj.size() != static_cast<std::size_t>(kSeats)) {
        log::warning("DefaultTexasHoldemMainView:: no rotation from seat " +
                     std::to_string(fromPos));
        return;
    }
    // The desktop look reads the homes from the seats at each roll. The modern look relies on
    // savePos having been filled beforehand, and the size check below skips the roll if it does
    // not hold nine homes.
    if (look_ == Look::Desktop) {
        savePos.clear();
        for (const auto& s : ListPlayerObj) {
            savePos.push_back(s ? s->gameObject().localPosition() : engine::Vector3{});
        }
    }
    if (savePos.size() != static_cast<std::size_t>(kSeats)) {
        return;
    }
    for (std::int32_t i = 0; i < kSeats; ++i) {
        auto* s = ListPlayerObj[static_cast<std::size_t>(i)].get();
        if (s == nullptr) {
            continue;
        }
        std::vector<engine::Vector3> points;
        for (const std::int32_t home : RollPath(fromPos, i)) {
            points.push_back(savePos[static_cast<std::size_t>(home)]);
        }
        auto& object = s->gameObject();
        // A tween still running on this seat would fight the new one over its position, so it is
        // killed before the seat is put at its start. With fromPos 3, seat 0 jumps to home 3 and
        // then glides over 2 and 1 back to its own home.
        tweens_->kill(&object);
        object.setLocalPosition(savePos[static_cast<std::size_t>(wrap(i + fromPos))]);
        tween::moveLocalPath(*tweens_, object, std::move(points), kRollSeconds);
    }
}

std::vector<std::int32_t> DefaultTexasHoldemMainView::DealOrder(
    const std::vector<std::int32_t>& indexPlaying, std::int32_t fromPos) {
    const auto at = std::find(indexPlaying.begin(), indexPlaying.end(), fromPos);
    if (at == indexPlaying.end()) {
        return indexPlaying;
    }
    // Rotates the list without sorting it: seats 0, 2, 5, 7 dealt from 5 become 5, 7, 0, 2.
    std::vector<std::int32_t> order(at, indexPlaying.end());
    order.insert(order.end(), indexPlaying.begin(), at);
    return order;
}

void DefaultTexasHoldemMainView::DealCard(std::int32_t fromPos,
                                          std::vector<std::int32_t> IndexPlaying) {
    // Stops a deal still in progress, so two deals never hand out cards at the same time.
    deal_.stop();
    deal_ = startRoutine(DealCardThread(DealOrder(IndexPlaying, fromPos)));
}

// The order is taken by value so that it lives in the routine's frame; a reference to DealCard's
// temporary would dangle after the first wait. Each seat gets its first card before any seat gets
// its second, and the pause runs even for a position that has no seat.
engine::Routine DefaultTexasHoldemMainView::DealCardThread(std::vector<std::int32_t> order) {
    for (std::int32_t card = 0; card < 2; ++card) {
        for (const std::int32_t pos : order) {
            if (auto* s = seat(pos)) {
                s->DealCard(card, kDealFlight, worldOf(AnchorStartDealCardObj));
            }
            co_await engine::waitSeconds(kDealGap);
        }
    }
    co_await engine::waitNextFrame();
}

void DefaultTexasHoldemMainView::BetChip(std::int32_t /*index*/, std::int64_t /*value*/) {}

void DefaultTexasHoldemMainView::openPlace(std::size_t k, std::int32_t id) {
    if (k >= CenterCards.size() || !CenterCards[k]) {
        log::warning("DefaultTexasHoldemMainView:: no board place " + std::to_string(k));
        return;
    }
    CenterCards[k]->FlipCardToValue(id);
    AddCardToDict(id, CenterCards[k].get());
}

void DefaultTexasHoldemMainView::ShowCenterCard_NoEffect(const std::vector<std::int32_t>& values) {
    if (!values.empty() && values.size() != kBoard) {
        log::warning("DefaultTexasHoldemMainView:: a board of " + std::to_string(values.size()) +
                     " cards; only the places given are shown");
    }
    for (std::size_t k = 0; k < values.size() && k < CenterCards.size(); ++k) {
        // Skips empty places (0) and places whose card already has a value, so it can be called
        // again as the board grows. With three cards open, a full board of five flips just the
        // last two.
        if (values[k] != 0 && CenterCards[k] && CenterCards[k]->CardValue == 0) {
            openPlace(k, values[k]);
        }
    }
}

void DefaultTexasHoldemMainView::OpenFiveCard(const std::vector<std::int32_t>& values) {
    ShowCenterCard_NoEffect(values);  // logs a board of another length
}

void DefaultTexasHoldemMainView::OpenThreeCard(const std::vector<std::int32_t>& values) {
    if (values.size() < 3) {
        log::warning("DefaultTexasHoldemMainView:: a flop of " + std::to_string(values.size()) +
                     " cards");
    }
    // Unlike ShowCenterCard_NoEffect, this flips the places whether or not they already show a
    // card. A short flop opens as many places as it has values.
    for (std::size_t k = 0; k < 3 && k < values.size(); ++k) {
        openPlace(k, values[k]);
    }
}

void DefaultTexasHoldemMainView::OpenCardFourth(std::int32_t value) {
    openPlace(3, value);
}

void DefaultTexasHoldemMainView::OpenCardFifth(std::int32_t value) {
    openPlace(4, value);
}

void DefaultTexasHoldemMainView::HideAllCenterCard() {
    for (const auto& card : CenterCards) {
        if (auto* c = card.get()) {
            c->ResetCard();
            c->HideCard();
        }
    }
}

void DefaultTexasHoldemMainView::AddCardToDict(std::int32_t value, Card* card) {
    // Assignment replaces an earlier card filed under the same id, so the latest view drawn for an
    // id is the one ShowWinCard moves.
    CardOnTable[value] = engine::Ref<Card>(card);
}

void DefaultTexasHoldemMainView::ShowRankCard(std::int32_t rankCard) {
    auto* image = ImgRankCard.get();
    if (image == nullptr) {
        return;
    }
    const char* name = RankSpriteName(rankCard);
    if (name == nullptr) {
        image->gameObject().setActive(false);
        return;
    }
    // The banner is looked up by sprite name, so the order of ListRankCard does not matter. If no
    // sprite matches, the banner is hidden so that it doesn't keep showing an earlier rank.
    const auto it = std::find_if(ListRankCard.begin(), ListRankCard.end(),
                                 [name](const ui::SpritePtr& s) { return s && s->name == name; });
    if (it == ListRankCard.end()) {
        log::warning(std::string("DefaultTexasHoldemMainView:: no banner \"") + name + "\"");
        image->gameObject().setActive(false);
        return;
    }
    image->setSprite(*it);
    image->gameObject().setActive(true);
}

void DefaultTexasHoldemMainView::ShowWinCard(const std::vector<std::int32_t>& cards) {
    // First lowers and dims every filed card, which also undoes the highlight of an earlier pot;
    // the second loop then lifts the winners. Ids that are not on the table are skipped.
    for (const auto& [id, card] : CardOnTable) {
        if (auto* c = card.get()) {
            c->SetMoveUpCard(false);
            c->SetBlurCard(true);
        }
    }
    for (const std::int32_t id : cards) {
        const auto it = CardOnTable.find(id);
        if (it != CardOnTable.end() && it->second) {
            it->second->SetBlurCard(false);
            it->second->SetMoveUpCard(true);
        }
    }
}

void DefaultTexasHoldemMainView::ReturnMiniCard(std::int32_t pos) {
    if (auto* s = seat(pos)) {
        s->ReturnCard(kReturnFlight, worldOf(AnchorStartDealCardObj));
    }
}

void DefaultTexasHoldemMainView::HideBigCard(std::int32_t pos) {
    if (auto* s = seat(pos)) {
        s->HideBigCard();
    }
}

}  // namespace quorva::games::texas
