/*
 * Ranks the contestants by credit and shows them in a list, with the player's own row apart. rank
 * rebuilds mUserList, which both the own row and the list's callback read, so it runs before
 * either is drawn. A refresh passes only during play and raises a cover, which a new list or a
 * time limit takes down.
 */
#include "games/dice/tournament/TourDiceUserList/TourDiceUserListView.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "protocol/dice/DiceCodes.h"

namespace quorva::games::dice {

// Absent entries are dropped before sorting because the comparison dereferences both sides, and
// UpdateMyInfo relies on that too. Equal credits keep their incoming order: 5, 9, 5 becomes 9,
// then the two fives as they came.
std::vector<std::shared_ptr<DiceUserItem>> TourDiceUserListView::Ranking(
    const std::vector<std::shared_ptr<DiceUserItem>>& users) {
    std::vector<std::shared_ptr<DiceUserItem>> ranked;
    ranked.reserve(users.size());
    for (const auto& user : users) {
        if (user) {
            ranked.push_back(user);
        }
    }
    if (ranked.size() != users.size()) {
        log::warning("TourDiceUserListView:: dropped " +
                     std::to_string(users.size() - ranked.size()) + " absent contestants");
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a->Credit > b->Credit; });
    return ranked;
}

void TourDiceUserListView::rank() {
    mUserList = Ranking(DiceTourUserListModel ? DiceTourUserListModel->UserList()
                                              : std::vector<std::shared_ptr<DiceUserItem>>{});
}

void TourDiceUserListView::Init() {
    rank();
    UpdateMyInfo();
    if (auto* list = mLoopListView.get()) {
        list->init(static_cast<int>(mUserList.size()),
                   [this](ui::ListView& l, int index) { return OnGetItemByIndex(l, index); });
    }
    for (auto* b : {CloseButton.get(), BtnBG.get()}) {
        if (b != nullptr) {
            b->onClick.replace([this] { OnClickClose(); });
        }
    }
    if (auto* b = RefreshButton.get()) {
        b->onClick.replace([this] { OnClickRefresh(); });
    }
}

void TourDiceUserListView::TourUserListUpdate() {
    rank();
    UpdateMyInfo();
    if (auto* list = mLoopListView.get()) {
        // The count can stay the same while the order changes, so the shown rows are refreshed as
        // well.
        list->setItemCount(static_cast<int>(mUserList.size()), false);
        list->refreshShownItems();
    }
    showCover(false);
}

void TourDiceUserListView::UpdateMyInfo() {
    auto* own = myCellView.get();
    if (own == nullptr) {
        return;
    }
    const auto me = MainUserModel ? MainUserModel->UserItem() : nullptr;
    // Without the key test, a player with an empty key could match a contestant whose key is empty
    // too.
    if (me && me->UserKey) {
        for (std::size_t i = 0; i < mUserList.size(); ++i) {
            if (mUserList[i]->UserKey == me->UserKey) {
                own->SetData(static_cast<int>(i), *mUserList[i]);
                return;
            }
        }
    }
    own->SetEmpty();
}

ui::ListItem* TourDiceUserListView::OnGetItemByIndex(ui::ListView& list, int index) {
    // Checked against the current mUserList, so an index outside it gets no row.
    if (index < 0 || static_cast<std::size_t>(index) >= mUserList.size()) {
        return nullptr;
    }
    const auto& user = mUserList[static_cast<std::size_t>(index)];
    if (!user) {
        return nullptr;
    }
    ui::ListItem* row = list.newItem(UserItem);
    if (row == nullptr) {
        return nullptr;
    }
    if (auto* cell = row->gameObject().getComponent<TourUserCellView>()) {
        cell->SetData(index, *user);
    }
    return row;
}

void TourDiceUserListView::OnClickRefresh() {
    const std::int32_t state = DiceStateModel ? DiceStateModel->GameState() : 0;
    // Outside play the click is dropped: no event, and no cover that would wait for an answer.
    if (state != static_cast<std::int32_t>(DiceStateCode::state_play)) {
        return;
    }
    viewDispatcher().dispatch(REFRESH_CLICK_EVENT);
    showCover(true);
}

void TourDiceUserListView::OnClickClose() {
    viewDispatcher().dispatch(CLOSE_CLICK_EVENT);
}

void TourDiceUserListView::showCover(bool on) {
    // Stops the earlier countdown first; otherwise it could take down a cover raised later by
    // another refresh.
    coverLimit.stop();
    if (CoverObject) {
        CoverObject->setActive(on);
    }
    if (on) {
        static_cast<engine::RoutineHandle&>(coverLimit) = startRoutine(CoverTimeLimit());
    }
}

// Takes the cover down if no showCover call has stopped this routine within kCoverSeconds, so an
// unanswered refresh does not leave it up.
engine::Routine TourDiceUserListView::CoverTimeLimit() {
    co_await engine::waitRealSeconds(kCoverSeconds);
    log::warning("TourDiceUserListView:: no new list; the cover goes");
    if (CoverObject) {
        CoverObject->setActive(false);
    }
}

}  // namespace quorva::games::dice
