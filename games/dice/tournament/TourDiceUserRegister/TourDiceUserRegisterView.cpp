/*
 * Draws the registration pop-up from the tournament item and then runs a small cycle around the
 * buy button. A click clears the old error and raises an event, ShowCover puts up the cover and
 * starts a time limit, and either Error or the limit takes the cover down with a text. coverLimit
 * holds the running limit, which ShowCover and Error both stop before going on.
 */
#include "games/dice/tournament/TourDiceUserRegister/TourDiceUserRegisterView.h"

#include "common/format/MoneyHelper.h"
#include "games/dice/tournament/TourTexts.h"
#include "platform/log/Log.h"
#include "protocol/dice/DiceCodes.h"

namespace quorva::games::dice {
namespace {

using tour_texts::Show;
using tour_texts::Write;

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
    Show(CoverObj, false);
    UpdateView();
}

void TourDiceUserRegisterView::UpdateView() {
    const auto& item = TourModel ? TourModel->DiceTourItem() : nullptr;
    // Without an item the labels and the buy button stay as they were.
    if (!item) {
        log::warning("TourDiceUserRegisterView:: no tournament item");
        return;
    }
    Write(TourTypeText, "Register " + protocol::codeText(item->Type) + " Tour");
    tour_texts::WritePlaces(*item,
                            {{{TxtCoin_1, TxtGem_1, ObjGem_1},
                              {TxtCoin_2, TxtGem_2, ObjGem_2},
                              {TxtCoin_3, TxtGem_3, ObjGem_3}}},
                            &common::MoneyHelper::ConvertMoneyWithComma);
    if (item->IsAllowRegister) {
        Write(InfoText,
              common::MoneyHelper::ConvertMoneyWithComma(item->CostToRegister) + " Coins  = " +
                  common::MoneyHelper::ConvertMoneyWithComma(item->TourCredit) + " Tour Coins");
        if (auto* b = BuyButton.get()) {
            b->setInteractable(true);
        }
    } else {
        // The notice goes to the error line, and InfoText is not written in this case.
        Error(std::string(REGISTRATION_DISABLED));
        if (auto* b = BuyButton.get()) {
            b->setInteractable(false);
        }
    }
}

void TourDiceUserRegisterView::OnRegisterTourClick() {
    Write(ErrorText, std::string());
    viewDispatcher().dispatch(REGISTER_TOUR_CLICK_EVENT);
}

void TourDiceUserRegisterView::OnCloseClick() {
    viewDispatcher().dispatch(CLOSE_CLICK_EVENT);
}

void TourDiceUserRegisterView::Error(const std::string& errorMsg) {
    // Were the limit left running, it would later replace this text with NO_ANSWER.
    coverLimit.stop();
    Show(CoverObj, false);
    Write(ErrorText, errorMsg);
}

void TourDiceUserRegisterView::ShowCover() {
    Show(CoverObj, true);
    // A limit left from an earlier cover would take the new one down before its own 20 seconds are
    // over.
    coverLimit.stop();
    static_cast<engine::RoutineHandle&>(coverLimit) = startRoutine(CoverTimeLimit());
}

engine::Routine TourDiceUserRegisterView::CoverTimeLimit() {
    co_await engine::waitRealSeconds(kCoverSeconds);
    // Reached only if the wait was not stopped by Error or by a newer ShowCover.
    log::warning("TourDiceUserRegisterView:: no answer to the registration");
    Show(CoverObj, false);
    Write(ErrorText, std::string(NO_ANSWER));
}

}  // namespace quorva::games::dice
