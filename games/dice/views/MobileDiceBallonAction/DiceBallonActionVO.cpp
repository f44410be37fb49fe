/*
 * Plays one box's balloon texts one at a time. AddData queues a text and starts the loop if none
 * runs; isRun stays true through the last wait, so a text added then joins the running loop.
 */
#include "games/dice/views/MobileDiceBallonAction/DiceBallonActionVO.h"

#include "games/dice/views/MobileDiceBallonAction/MobileDiceBallonActionView.h"

namespace quorva::games::dice {

void DiceBallonActionVO::AddData(std::string msg) {
    ListItemData.push_back(std::move(msg));
    if (!isRun) {
        startRoutine(RunCoroutine());
    }
}

engine::Routine DiceBallonActionVO::RunCoroutine() {
    while (!ListItemData.empty()) {
        isRun = true;
        if (auto* view = ParentView.get()) {
            view->AddBallonAction(ListItemData.front(), Code);
        }
        ListItemData.pop_front();
        co_await engine::waitSeconds(kGapSeconds);
    }
    isRun = false;
}

}  // namespace quorva::games::dice
