#include "games/tienlen/layouts/desktop/DefaultTienLenSlotView.h"

#include "common/format/MoneyHelper.h"

namespace quorva::games::tienlen {

std::string DefaultTienLenSlotView::MoneyText(std::int64_t amount) {
    return "$" + common::MoneyHelper::ConvertMoneyWithComma(amount);
}

void DefaultTienLenSlotView::Refresh() {
    stopAllRoutines();
    if (WaitingBorder) {
        WaitingBorder->setFillAmount(0);
    }
    TienLenSeat::Refresh();
}

engine::Routine DefaultTienLenSlotView::CountDown(std::int64_t totalTime) {
    while (_endThinkingTime > now()) {
        SetRemainingTime(_endThinkingTime - now(), totalTime);
        co_await engine::waitSeconds(kRedrawSeconds);
    }
}

void DefaultTienLenSlotView::clockOnDraw(const protocol::tienlen::PlayerItem& item) {
    if (item.Status == protocol::tienlen::PlayerStatusCode::Bet) {
        StartCountDown(item.RemainTime, item.ThinkingTime);
    }
}

void DefaultTienLenSlotView::startRing(std::int64_t, std::int64_t totalTime) {
    if (gameObject().activeInHierarchy()) {
        startRoutine(CountDown(totalTime));
    }
}

}  // namespace quorva::games::tienlen
