/*
 * Draws the lobby from the shared models and runs the fold-out contestants panel. Unfolding or
 * refreshing raises REFRESH_CLICK_EVENT and puts up the cover; TourUserListUpdate later takes the
 * new list, recounts the rows and removes the cover. The list view gets its rows from
 * OnGetItemByIndex, which reads mUserList, so that vector has to be replaced before the row count
 * is set.
 */
#include "games/dice/tournament/TourDiceInitialize/TourDiceInitializeView.h"

#include <chrono>
#include <string>

#include "common/format/MoneyHelper.h"
#include "games/dice/tournament/TourDates.h"
#include "games/dice/tournament/TourDiceUserList/TourUserGridCellVO.h"
#include "games/dice/tournament/TourTexts.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "protocol/dice/DiceCodes.h"

namespace quorva::games::dice {
namespace {

using tour_texts::Gems;
using tour_texts::Show;
using tour_texts::Write;

// Sets all three angles, leaving only the turn about z: 180 for the folded panel's arrow, 0 for
// the open one.
void turn(const engine::Ref<engine::GameObject>& o, float degrees) {
    if (o) {
        o->setLocalEulerAngles({0, 0, degrees});
    }
}

}  // namespace

void TourDiceInitializeView::Init() {
    ClockUpdate();
    TourItemUpdate();
    if (auto* b = RegisterButton.get()) {
        b->onClick.replace([this] { RegisterClick(); });
    }
    if (auto* b = BtnTourUsers.get()) {
        b->onClick.replace([this] { OnClickTourUsers(); });
    }
    if (auto* b = BtnRefresh.get()) {
        b->onClick.replace([this] { OnClickRefresh(); });
    }
    mUserList = std::vector<std::shared_ptr<DiceUserItem>>{};
    if (auto* list = mLoopListView.get()) {
        // Starts with no rows; TourUserListUpdate sets the real count.
        list->init(0, [this](ui::ListView& l, int row) { return OnGetItemByIndex(l, row); });
    }
    showCover(false);
    HideUserPanel();
}

void TourDiceInitializeView::TourItemUpdate() {
    const auto& item = TourModel ? TourModel->DiceTourItem() : nullptr;
    if (!item) {
        log::warning("TourDiceInitializeView:: no tournament item");
        return;
    }
    using common::MoneyHelper;
    Write(TourTypeText, protocol::codeText(item->Type) + " Tour");
    Write(TourCostText, MoneyHelper::ConvertMoneyWithComma(item->CostToRegister));
    Write(TxtTotalCoin, MoneyHelper::ConvertMoneyWithComma(tour_texts::TotalCoins(*item)));
    Gems(TxtTotalGem, ObjTotalGem, tour_texts::TotalGems(*item));
    tour_texts::WritePlaces(*item,
                            {{{TxtCoin_1, TxtGem_1, ObjGem_1},
                              {TxtCoin_2, TxtGem_2, ObjGem_2},
                              {TxtCoin_3, TxtGem_3, ObjGem_3}}},
                            &MoneyHelper::ConvertMoneyWithComma);
}

void TourDiceInitializeView::ClockUpdate() {
    const std::int32_t left = TourClockModel ? TourClockModel->CurrentTime() : 0;
    Write(TimerCountDown, TourDates::CountDown(left));
    const auto* s = scene();
    if (s == nullptr) {
        return;
    }
    // The start is reckoned as local time now plus the seconds left: 90 left at 10:00:00 gives
    // 10:01:30. It is recomputed at each clock update, and a negative rest counts as 0.
    Write(TimeDateStart,
          TourDates::StartDate(s->clock().localNow() + std::chrono::seconds(left > 0 ? left : 0)));
}

void TourDiceInitializeView::TourUserListUpdate() {
    mUserList = DiceTourUserListModel ? DiceTourUserListModel->UserList()
                                      : std::vector<std::shared_ptr<DiceUserItem>>{};
    if (auto* list = mLoopListView.get()) {
        // Rounds up so that an odd last name gets its row: 5 names give (5 + 2 - 1) / 2 = 3 rows,
        // and none give 0.
        const auto rows = (mUserList.size() + mItemCountPerRow - 1) / mItemCountPerRow;
        list->setItemCount(static_cast<int>(rows), false);
        // The count can stay the same while the names change, as 3 and 4 names both need 2 rows,
        // so the shown rows are refreshed as well.
        list->refreshShownItems();
    }
    showCover(false);
}

void TourDiceInitializeView::HideUserPanel() {
    turn(ArrowObj, 180);
    Show(UserListPanel, false);
}

void TourDiceInitializeView::RegisterClick() {
    viewDispatcher().dispatch(REGISTER_CLICK_EVENT);
}

void TourDiceInitializeView::OnClickTourUsers() {
    if (UserListPanel && UserListPanel->activeSelf()) {
        // Folding raises no event, so the click is played here; on unfolding the mediator plays
        // it.
        if (soundModel) {
            soundModel->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
        }
        HideUserPanel();
        return;
    }
    viewDispatcher().dispatch(REFRESH_CLICK_EVENT);
    showCover(true);
    turn(ArrowObj, 0);
    Show(UserListPanel, true);
}

void TourDiceInitializeView::OnClickRefresh() {
    viewDispatcher().dispatch(REFRESH_CLICK_EVENT);
    showCover(true);
}

ui::ListItem* TourDiceInitializeView::OnGetItemByIndex(ui::ListView& list, int rowIndex) {
    if (rowIndex < 0) {
        return nullptr;
    }
    ui::ListItem* row = list.newItem(RowPrefab);
    if (row == nullptr) {
        return nullptr;
    }
    auto* cell = row->gameObject().getComponent<TourUserGridCellVO>();
    if (cell == nullptr) {
        return row;
    }
    // Keeps cell->Init to one call per row object, while the colour and the names below are
    // written on every request.
    if (!row->initDone) {
        row->initDone = true;
        cell->Init();
    }
    if (auto* bg = cell->ImgBG.get()) {
        bg->setColor(rowIndex % 2 != 0 ? Blue : DarkBlue);
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(mItemCountPerRow); ++i) {
        // Row 2 takes entries 4 and 5. A place past the end, a null entry or a missing name writes
        // an empty text, which clears whatever the row showed before.
        const std::size_t at = static_cast<std::size_t>(rowIndex) * mItemCountPerRow + i;
        std::string name;
        if (at < mUserList.size() && mUserList[at]) {
            name = mUserList[at]->UserName.value_or(std::string());
        }
        if (i < cell->ListUser.size()) {
            Write(cell->ListUser[i], std::move(name));
        }
    }
    return row;
}

void TourDiceInitializeView::showCover(bool on) {
    // The previous limit is stopped first; otherwise one started 15 seconds ago would take down a
    // new cover after 5.
    coverLimit.stop();
    Show(CoverObject, on);
    if (on) {
        // The cast reaches the handle within the NotCopied wrapper, so the assignment is made to
        // the handle itself.
        static_cast<engine::RoutineHandle&>(coverLimit) = startRoutine(CoverTimeLimit());
    }
}

engine::Routine TourDiceInitializeView::CoverTimeLimit() {
    co_await engine::waitRealSeconds(kCoverSeconds);
    log::warning("TourDiceInitializeView:: no contestants list; the cover goes");
    // Hides the object directly, because showCover would stop the very routine that is running
    // here.
    Show(CoverObject, false);
}

}  // namespace quorva::games::dice
