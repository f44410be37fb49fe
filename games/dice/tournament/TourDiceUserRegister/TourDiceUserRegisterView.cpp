#include "games/dice/tournament/TourDiceUserRegister/TourDiceUserRegisterView.h"

#include "common/format/MoneyHelper.h"
#include "platform/log/Log.h"
#include "protocol/dice/DiceCodes.h"

namespace quorva::games::dice {
namespace {

using V = TourDiceUserRegisterView;

struct Place {
    std::int64_t DiceTourItem::*coin;
    std::int64_t DiceTourItem::*gem;
    engine::Ref<ui::Text> V::*coinText;
    engine::Ref<ui::Text> V::*gemText;
    engine::Ref<engine::GameObject> V::*gemHolder;
};

constexpr Place kPlaces[] = {
    {&DiceTourItem::FirstWinnerPrize, &DiceTourItem::FirstWinnerGemPrize, &V::TxtCoin_1,
     &V::TxtGem_1, &V::ObjGem_1},
    {&DiceTourItem::SecondWinnerPrize, &DiceTourItem::SecondWinnerGemPrize, &V::TxtCoin_2,
     &V::TxtGem_2, &V::ObjGem_2},
    {&DiceTourItem::ThirdWinnerPrize, &DiceTourItem::ThirdWinnerGemPrize, &V::TxtCoin_3,
     &V::TxtGem_3, &V::ObjGem_3},
};

void write(const engine::Ref<ui::Text>& t, std::string text) {
    if (auto* label = t.get()) {
        label->setRichText(false);
        label->setText(std::move(text));
    }
}

void show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) {
        o->setActive(on);
    }
}

}  // namespace

void TourDiceUserRegisterView::Init() {
    if (auto* b = BuyButton.get()) {
        b->onClick.replace([this] { OnRegisterTourClick(); });
    }
    for (auto* b : {BackgroundButton.get(), BtnClose.get()}) {
        if (b != nullptr) {
            b->onClick.replace([this] { OnCloseClick(); });
        }
    }
    show(CoverObj, false);
    UpdateView();
}

void TourDiceUserRegisterView::UpdateView() {
    const auto& item = TourModel ? TourModel->DiceTourItem() : nullptr;
    if (!item) {
        log::warning("TourDiceUserRegisterView:: no tournament item");
        return;
    }
    write(TourTypeText, "Register " + protocol::codeText(item->Type) + " Tour");
    for (const Place& p : kPlaces) {
        write(this->*p.coinText, common::MoneyHelper::ConvertMoneyWithComma((*item).*p.coin));
        const std::int64_t gems = (*item).*p.gem;
        write(this->*p.gemText, gems > 0 ? std::to_string(gems) : std::string());
        show(this->*p.gemHolder, gems > 0);
    }
    if (item->IsAllowRegister) {
        write(InfoText,
              common::MoneyHelper::ConvertMoneyWithComma(item->CostToRegister) + " Coins  = " +
                  common::MoneyHelper::ConvertMoneyWithComma(item->TourCredit) + " Tour Coins");
        if (auto* b = BuyButton.get()) {
            b->setInteractable(true);
        }
    } else {
        Error(std::string(REGISTRATION_DISABLED));
        if (auto* b = BuyButton.get()) {
            b->setInteractable(false);
        }
    }
}

void TourDiceUserRegisterView::OnRegisterTourClick() {
    write(ErrorText, std::string());
    viewDispatcher().dispatch(REGISTER_TOUR_CLICK_EVENT);
}

void TourDiceUserRegisterView::OnCloseClick() {
    viewDispatcher().dispatch(CLOSE_CLICK_EVENT);
}

void TourDiceUserRegisterView::Error(const std::string& errorMsg) {
    coverLimit.stop();
    show(CoverObj, false);
    write(ErrorText, errorMsg);
}

void TourDiceUserRegisterView::ShowCover() {
    show(CoverObj, true);
    coverLimit.stop();
    static_cast<engine::RoutineHandle&>(coverLimit) = startRoutine(CoverTimeLimit());
}

engine::Routine TourDiceUserRegisterView::CoverTimeLimit() {
    co_await engine::waitRealSeconds(kCoverSeconds);
    log::warning("TourDiceUserRegisterView:: no answer to the registration");
    show(CoverObj, false);
    write(ErrorText, std::string(NO_ANSWER));
}

}  // namespace quorva::games::dice
