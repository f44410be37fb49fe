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

void DefaultTienLenSlotView::startRing(std::int64_t remainTime, std::int64_t totalTime) {
    if (gameObject().activeInHierarchy()) {
        // Without a turn length the time left is the whole turn, so the ring
        // still empties, as the modern seat's does.
        startRoutine(CountDown(totalTime > 0 ? totalTime : remainTime));
    }
}

}  // namespace quorva::games::tienlen
