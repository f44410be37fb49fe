#include "games/dice/tournament/TourDiceShowWinner/TourDiceShowWinnerView.h"

#include <optional>
#include <string>

#include "common/format/MoneyHelper.h"
#include "games/dice/tournament/TourDates.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"

namespace quorva::games::dice {
namespace {

using V = TourDiceShowWinnerView;
using protocol::DiceTourTypeCode;

struct Place {
    std::int64_t DiceTourItem::*coin;
    std::int64_t DiceTourItem::*gem;
    std::optional<DiceUserItem> DiceTourItem::*winner;
    engine::Ref<ui::Text> V::*coinText;
    engine::Ref<ui::Text> V::*gemText;
    engine::Ref<engine::GameObject> V::*gemHolder;
    engine::Ref<ui::Text> V::*nameText;
};

constexpr Place kPlaces[] = {
    {&DiceTourItem::FirstWinnerPrize, &DiceTourItem::FirstWinnerGemPrize,
     &DiceTourItem::FirstWinnerItem, &V::TxtCoin_1, &V::TxtGem_1, &V::ObjGem_1,
     &V::TxtWinnerName_1},
    {&DiceTourItem::SecondWinnerPrize, &DiceTourItem::SecondWinnerGemPrize,
     &DiceTourItem::SecondWinnerItem, &V::TxtCoin_2, &V::TxtGem_2, &V::ObjGem_2,
     &V::TxtWinnerName_2},
    {&DiceTourItem::ThirdWinnerPrize, &DiceTourItem::ThirdWinnerGemPrize,
     &DiceTourItem::ThirdWinnerItem, &V::TxtCoin_3, &V::TxtGem_3, &V::ObjGem_3,
     &V::TxtWinnerName_3},
};

struct Badge {
    DiceTourTypeCode type;
    engine::Ref<ui::Image> V::*image;
};

constexpr Badge kBadges[] = {
    {DiceTourTypeCode::Free, &V::ImgFreeTour},
    {DiceTourTypeCode::Easy, &V::ImgEasyTour},
    {DiceTourTypeCode::Killer, &V::ImgKillerTour},
};

void write(const engine::Ref<ui::Text>& t, std::string text) {
    if (auto* label = t.get()) {
        label->setRichText(false);
        label->setText(std::move(text));
    }
}

void show(engine::GameObject* o, bool on) {
    if (o != nullptr) {
        o->setActive(on);
    }
}

void gems(const engine::Ref<ui::Text>& text, const engine::Ref<engine::GameObject>& holder,
          std::int64_t amount) {
    write(text, amount > 0 ? std::to_string(amount) : std::string());
    show(holder.get(), amount > 0);
}

}  // namespace

void TourDiceShowWinnerView::Init() {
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
            show(&image->gameObject(), item.Type == b.type);
        }
    }
    using common::MoneyHelper;
    write(TxtTotalCoin, MoneyHelper::ConvertMoney_3(item.FirstWinnerPrize + item.SecondWinnerPrize +
                                                    item.ThirdWinnerPrize));
    gems(TxtTotalGem, ObjTotalGem,
         item.FirstWinnerGemPrize + item.SecondWinnerGemPrize + item.ThirdWinnerGemPrize);
    for (const Place& p : kPlaces) {
        write(this->*p.coinText, MoneyHelper::ConvertMoney_3(item.*p.coin));
        gems(this->*p.gemText, this->*p.gemHolder, item.*p.gem);
        const auto& winner = item.*p.winner;
        write(this->*p.nameText,
              winner ? winner->UserName.value_or(std::string()) : std::string(NO_WINNER));
    }
    const auto* s = scene();
    const auto at = s != nullptr ? TourDates::ToLocal(item.TourDateTime, s->clock()) : std::nullopt;
    if (!at) {
        log::warning("TourDiceShowWinnerView:: no date from \"" + item.TourDateTime.text() + "\"");
    }
    write(TimeDateStart, at ? TourDates::WinnerDate(*at) : std::string());
}

void TourDiceShowWinnerView::OnClickTourUsers() {
    viewDispatcher().dispatch(USER_LIST_BUTTON_CLICK_EVENT);
}

}  // namespace quorva::games::dice
