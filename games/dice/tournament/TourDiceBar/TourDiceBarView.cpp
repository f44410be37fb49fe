/*
 * Fills the tournament bar from the shared models and raises an event for each of its two buttons.
 * Init wires the buttons and then draws the item, so the models have to be assigned before it
 * runs. The item and the clock are redrawn separately afterwards, and the time goes through
 * TourDiceClockView's drawing code so that both views read alike.
 */
#include "games/dice/tournament/TourDiceBar/TourDiceBarView.h"

#include "common/format/MoneyHelper.h"
#include "common/validation/UserHelper.h"
#include "games/dice/tournament/TourDiceBar/TourDiceClockView.h"
#include "platform/log/Log.h"
#include "protocol/dice/DiceCodes.h"

namespace quorva::games::dice {

std::string TourDiceBarView::TourTypeText(protocol::DiceTourTypeCode type) {
    return protocol::codeText(type) + " Tournament";
}

std::string TourDiceBarView::CoinPoolText(std::int64_t pool) {
    return pool > 0 ? common::MoneyHelper::ConvertMoney_3(pool) : std::string("0");
}

void TourDiceBarView::Init() {
    if (auto* setting = SettingButton.get()) {
        // Hidden before the user is looked at, so an absent user model or user leaves it hidden
        // just as a user who is no administrator does.
        setting->gameObject().setActive(false);
        const auto user = UserModel ? UserModel->UserItem() : nullptr;
        if (user && common::UserHelper::isAdmin(*user)) {
            setting->onClick.replace([this] { OnSetting(); });
            setting->gameObject().setActive(true);
        }
    } else {
        log::info("TourDiceBarView:: the bar has no setting button");
    }
    if (auto* list = UserListButton.get()) {
        list->onClick.replace([this] { OnUserList(); });
    }
    TourItemUpdate();
}

void TourDiceBarView::TourItemUpdate() {
    const auto& item = TourModel ? TourModel->DiceTourItem() : nullptr;
    if (!item) {
        return;
    }
    if (auto* t = TxtTourType.get()) {
        t->setText(TourTypeText(item->Type));
    }
    if (auto* t = TxtCoinValue.get()) {
        t->setText(CoinPoolText(item->DefaultPrizeCoin + item->TotalCostToRegister));
    }
    // The register cost is widened before the addition, which is then done in 64 bits. Unlike the
    // coin pool, which reads "0", a gem sum of 0 or less blanks the text and hides GemObj.
    const std::int64_t gems =
        item->DefaultPrizeGem + static_cast<std::int64_t>(item->TotalGemCostToRegister);
    if (auto* t = TxtGemValue.get()) {
        t->setText(gems > 0 ? std::to_string(gems) : std::string());
    }
    if (GemObj) {
        GemObj->setActive(gems > 0);
    }
}

void TourDiceBarView::ClockUpdate() {
    TourDiceClockView::DrawTimeLeft(TimerText, TourClockModel.get());
}

void TourDiceBarView::OnSetting() {
    viewDispatcher().dispatch(SETTING_BUTTON_CLICK_EVENT);
}

void TourDiceBarView::OnUserList() {
    viewDispatcher().dispatch(USER_LIST_BUTTON_CLICK_EVENT);
}

}  // namespace quorva::games::dice
