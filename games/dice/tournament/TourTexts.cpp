/*
 * Holds the text and prize helpers that tournament screens share. A table of member pointers pairs
 * each place's coin prize with its gem prize, and WritePlaces walks it in step with the caller's
 * labels, so index 0 means the first place in both.
 */
#include "games/dice/tournament/TourTexts.h"

#include <cstddef>
#include <utility>

namespace quorva::games::dice::tour_texts {
namespace {

struct Prize {
    std::int64_t DiceTourItem::*coin;
    std::int64_t DiceTourItem::*gem;
};

constexpr std::array<Prize, 3> kPrizes = {{
    {&DiceTourItem::FirstWinnerPrize, &DiceTourItem::FirstWinnerGemPrize},
    {&DiceTourItem::SecondWinnerPrize, &DiceTourItem::SecondWinnerGemPrize},
    {&DiceTourItem::ThirdWinnerPrize, &DiceTourItem::ThirdWinnerGemPrize},
}};

}  // namespace

void Write(const engine::Ref<ui::Text>& label, std::string text) {
    if (auto* t = label.get()) {
        // Switched off before the text is set, so markup in a name is not rendered even between
        // the two calls.
        t->setRichText(false);
        t->setText(std::move(text));
    }
}

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (auto* o = object.get()) {
        o->setActive(on);
    }
}

void Gems(const engine::Ref<ui::Text>& text, const engine::Ref<engine::GameObject>& holder,
          std::int64_t amount) {
    // An amount of 5 gives "5" and a shown holder; 0 or a negative amount gives an empty text and
    // a hidden one.
    Write(text, amount > 0 ? std::to_string(amount) : std::string());
    Show(holder, amount > 0);
}

void WritePlaces(const DiceTourItem& item, const std::array<PlaceLabels, 3>& places,
                 MoneyText money) {
    for (std::size_t i = 0; i < kPrizes.size(); ++i) {
        Write(places[i].coin, money(item.*kPrizes[i].coin));
        Gems(places[i].gem, places[i].gemHolder, item.*kPrizes[i].gem);
    }
}

std::int64_t TotalCoins(const DiceTourItem& item) {
    return item.FirstWinnerPrize + item.SecondWinnerPrize + item.ThirdWinnerPrize;
}

std::int64_t TotalGems(const DiceTourItem& item) {
    return item.FirstWinnerGemPrize + item.SecondWinnerGemPrize + item.ThirdWinnerGemPrize;
}

}  // namespace quorva::games::dice::tour_texts
