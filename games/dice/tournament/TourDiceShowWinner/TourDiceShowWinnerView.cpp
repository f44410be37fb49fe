/*
 * Draws an ended tournament's result in one pass over the model's item. Init wires the contestants
 * button and hands the item to draw, which leaves sums to tour_texts and dates to TourDates.
 * Tables of member pointers pair item data with the widgets that show it, so badges and names run
 * through loops.
 */
#include "games/dice/tournament/TourDiceShowWinner/TourDiceShowWinnerView.h"

#include <optional>
#include <string>

#include "common/format/MoneyHelper.h"
#include "games/dice/tournament/TourDates.h"
#include "games/dice/tournament/TourTexts.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"

namespace quorva::games::dice {
namespace {

using V = TourDiceShowWinnerView;
using protocol::DiceTourTypeCode;
using tour_texts::Gems;
using tour_texts::Write;

struct Winner {
    std::optional<DiceUserItem> DiceTourItem::*winner;
    engine::Ref<ui::Text> V::*nameText;
};

constexpr Winner kWinners[] = {
    {&DiceTourItem::FirstWinnerItem, &V::TxtWinnerName_1},
    {&DiceTourItem::SecondWinnerItem, &V::TxtWinnerName_2},
    {&DiceTourItem::ThirdWinnerItem, &V::TxtWinnerName_3},
};

struct Badge {
    DiceTourTypeCode type;
    engine::Ref<ui::Image> V::*image;
};

// A type with no row here leaves all three badges hidden, since an image is shown only for its own
// type.
constexpr Badge kBadges[] = {
    {DiceTourTypeCode::Free, &V::ImgFreeTour},
    {DiceTourTypeCode::Easy, &V::ImgEasyTour},
    {DiceTourTypeCode::Killer, &V::ImgKillerTour},
};

}  // namespace

void TourDiceShowWinnerView::Init() {
    // Wired before the item is checked, so the contestants can be opened even when there is
    // nothing to draw.
    if (auto* b = BtnTourUsers.get()) {
        b->onClick.replace([this] { OnClickTourUsers(); });
    }
    const auto& item = TourModel ? TourModel->DiceTourItem() : nullptr;
    if (!item) {
        log::warning("TourDiceShowWinnerView:: no tournament item");
        return;
    }
    draw(*item);
}

void TourDiceShowWinnerView::draw(const DiceTourItem& item) {
    for (const Badge& b : kBadges) {
        if (auto* image = (this->*b.image).get()) {
            image->gameObject().setActive(item.Type == b.type);
        }
    }
    using common::MoneyHelper;
    Write(TxtTotalCoin, MoneyHelper::ConvertMoney_3(tour_texts::TotalCoins(item)));
    Gems(TxtTotalGem, ObjTotalGem, tour_texts::TotalGems(item));
    // Places go in order from first to third, with the same money format as the total above.
    tour_texts::WritePlaces(item,
                            {{{TxtCoin_1, TxtGem_1, ObjGem_1},
                              {TxtCoin_2, TxtGem_2, ObjGem_2},
                              {TxtCoin_3, TxtGem_3, ObjGem_3}}},
                            &MoneyHelper::ConvertMoney_3);
    for (const Winner& p : kWinners) {
        const auto& winner = item.*p.winner;
        // An absent winner reads NO_WINNER, but a winner without a UserName leaves the text empty.
        Write(this->*p.nameText,
              winner ? winner->UserName.value_or(std::string()) : std::string(NO_WINNER));
    }
    const auto* s = scene();
    // A missing scene means no clock, and ends in the same warning and empty text as a failed
    // conversion.
    const auto at = s != nullptr ? TourDates::ToLocal(item.TourDateTime, s->clock()) : std::nullopt;
    if (!at) {
        log::warning("TourDiceShowWinnerView:: no date from \"" + item.TourDateTime.text() + "\"");
    }
    Write(TimeDateStart, at ? TourDates::WinnerDate(*at) : std::string());
}

void TourDiceShowWinnerView::OnClickTourUsers() {
    viewDispatcher().dispatch(USER_LIST_BUTTON_CLICK_EVENT);
}

}  // namespace quorva::games::dice
