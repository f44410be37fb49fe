/*
 * Fills the result list from the search model and turns clicks on it into view events. Init and
 * UpdateView set the item count and select the first hit; the list then calls OnGetItemByIndex for
 * the rows it shows, and that method reads selectedKey and mLoadingTipStatus to draw them. A
 * paging click moves the status from None to WaitLoad and asks for a page;
 * OnDataSourceLoadMoreFinished or OnLoadMoreAbandoned moves it back, and until then further paging
 * clicks are dropped.
 */
#include "social/friends/views/MobileSearchUserListView.h"

#include "platform/log/Log.h"
#include "platform/ui/OptionalRefs.h"
#include "social/friends/views/LoadMoreView.h"
#include "social/friends/views/SearchUserCellView.h"

namespace quorva::social {
namespace {

using S = MobileSearchUserListView::LoadingTipStatus;

}  // namespace

// A negative count on either side means no further page. Page 1 of 3 gives true, 3 of 3 and 0 of 0
// give false.
bool MobileSearchUserListView::HasMore(const protocol::PagingItem& paging) {
    return paging.current_page >= 0 && paging.total_pages >= 0 &&
           paging.current_page < paging.total_pages;
}

// WaitRelease and Loaded have no look of their own and give nullopt. With None the paging counts
// decide between the arrow and the closing text.
std::optional<MobileSearchUserListView::Tip> MobileSearchUserListView::TipOf(
    LoadingTipStatus status, const protocol::PagingItem& paging) {
    if (status == S::WaitLoad) {
        return Tip{false, true, "Loading ..."};
    }
    if (status == S::None) {
        return HasMore(paging) ? Tip{true, false, "Load More"}
                               : Tip{false, false, "No more Results"};
    }
    return std::nullopt;
}

// This number is also the paging row's index: with 50 users the rows 0 to 49 are users, row 50 is
// the paging row and the list holds 51 items.
int MobileSearchUserListView::userCount() const {
    const auto model = SearchUserModel.get();
    return model ? static_cast<int>(model->Users().size()) : 0;
}

void MobileSearchUserListView::playClick() {
    if (auto sound = soundModel.get()) {
        sound->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
    }
}

void MobileSearchUserListView::showList(bool on) {
    if (auto* list = mLoopListView.get()) {
        ui::show(&list->gameObject(), on);
    }
}

void MobileSearchUserListView::selectFirst() {
    const auto model = SearchUserModel.get();
    const auto first = model ? model->FirstUserItem() : std::nullopt;
    // Without a first hit the whole list is hidden, paging row included, and no selection event
    // goes out.
    if (!first) {
        showList(false);
        return;
    }
    showList(true);
    selectedKey = first->UserKey.value_or("");
    viewDispatcher().dispatch(CELL_CLICK_EVENT, *first);
}

void MobileSearchUserListView::Init() {
    if (auto* list = mLoopListView.get()) {
        list->init(userCount() + 1,
                   [this](ui::ListView& l, int index) { return OnGetItemByIndex(l, index); });
    }
    selectFirst();
}

void MobileSearchUserListView::UpdateView() {
    // The selection comes first because the refresh below rebuilds the shown rows, and
    // OnGetItemByIndex marks the one whose key equals selectedKey.
    selectFirst();
    if (auto* list = mLoopListView.get()) {
        list->setItemCount(userCount() + 1, true);
        list->refreshShownItems();
    }
}

ui::ListItem* MobileSearchUserListView::OnGetItemByIndex(ui::ListView& list, int index) {
    const auto model = SearchUserModel.get();
    if (index < 0 || !model) {
        return nullptr;
    }
    const auto& users = model->Users();
    if (index == static_cast<int>(users.size())) {
        auto* item = list.newItem(LoadMore);
        auto* row = item != nullptr ? item->getComponent<LoadMoreView>() : nullptr;
        if (row == nullptr) {
            return item;
        }
        // The list can hand out the same item again, so the click is wired once per item, while
        // the tip is redrawn on each call.
        if (!item->initDone) {
            item->initDone = true;
            if (auto* b = row->mRootButton.get()) {
                b->onClick.replace([this] { OnLoadMoreBtnClicked(); });
            }
        }
        UpdateLoadingTip(*row);
        return item;
    }
    if (index > static_cast<int>(users.size())) {
        return nullptr;
    }
    const auto& user = users[static_cast<std::size_t>(index)];
    auto* item = list.newItem(UserItem);
    auto* row = item != nullptr ? item->getComponent<SearchUserCellView>() : nullptr;
    if (row == nullptr) {
        return item;
    }
    if (!item->initDone) {
        item->initDone = true;
        // The row passes the user it holds at the time of the click, so this one handler stays
        // right when the row is later filled with another user.
        row->SearchUserCellClickHandler = [this](const protocol::UserItem& u) {
            CellClickHandler(u);
        };
        const auto images = configModel.get() ? configModel.get()->ImageConfig() : nullptr;
        row->Init(images ? images->BaseUrl.value_or("") : std::string());
    }
    const std::string key = user.UserKey.value_or("");
    // An empty key is not selected; otherwise users without a key would match an empty
    // selectedKey.
    const bool selected = !key.empty() && key == selectedKey;
    const auto me = mainUserModel.get() ? mainUserModel.get()->UserItem() : nullptr;
    // A found user who is already in the player's friend list gets the friend layout. Without a
    // friend list or an own user the entry stays empty and the plain layout is used.
    const auto entry = friendListModel.get() && me
                           ? friendListModel.get()->GetFriend(me->UserKey.value_or(""), key)
                           : common::FriendEntry{};
    if (entry) {
        row->SetData(entry, selected);
    } else {
        row->SetData(user, selected);
    }
    return item;
}

void MobileSearchUserListView::CellClickHandler(const protocol::UserItem& user) {
    const std::string key = user.UserKey.value_or("");
    log::info("MobileSearchUserListView::CellClickHandler " + user.UserName.value_or("") + " " +
              key);
    playClick();
    // Shown rows are re-marked in place, without a rebuild. Rows scrolled out of view get their
    // mark from selectedKey when OnGetItemByIndex fills them again. The paging row has no
    // SearchUserCellView and is passed over.
    if (auto* list = mLoopListView.get()) {
        for (int i = 0; i < list->shownCount(); ++i) {
            auto* item = list->shownAt(i);
            if (auto* row = item != nullptr ? item->getComponent<SearchUserCellView>() : nullptr) {
                row->Select(row->GetUserKey() == key);
            }
        }
    }
    selectedKey = key;
    viewDispatcher().dispatch(CELL_CLICK_EVENT, user);
}

void MobileSearchUserListView::UpdateLoadingTip(LoadMoreView& item) {
    const auto model = SearchUserModel.get();
    const auto tip = TipOf(mLoadingTipStatus, model ? model->Paging() : protocol::PagingItem{});
    if (!tip) {
        return;
    }
    ui::show(item.mArrow.get(), tip->arrow);
    ui::show(item.mWaitingIcon.get(), tip->waiting);
    if (auto* text = item.mText.get()) {
        text->setText(std::string(tip->text));
    }
}

// Gives null while the paging row is scrolled out of view, so callers must check the result.
LoadMoreView* MobileSearchUserListView::shownLoadMore() const {
    auto* list = mLoopListView.get();
    auto* item = list != nullptr ? list->shownByIndex(userCount()) : nullptr;
    return item != nullptr ? item->getComponent<LoadMoreView>() : nullptr;
}

void MobileSearchUserListView::OnLoadMoreBtnClicked() {
    playClick();
    const auto model = SearchUserModel.get();
    auto* list = mLoopListView.get();
    if (!model || !HasMore(model->Paging()) || list == nullptr || list->shownCount() == 0 ||
        mLoadingTipStatus != S::None) {
        return;
    }
    auto* row = shownLoadMore();
    if (row == nullptr) {
        return;
    }
    // The status must be set before the dispatch: if the answer came during it,
    // OnDataSourceLoadMoreFinished would ignore a status of None and the row would then be left
    // waiting.
    mLoadingTipStatus = S::WaitLoad;
    UpdateLoadingTip(*row);
    viewDispatcher().dispatch(LOAD_MORE_DATA);
}

void MobileSearchUserListView::OnDataSourceLoadMoreFinished() {
    auto* list = mLoopListView.get();
    if (list == nullptr || list->shownCount() == 0 || mLoadingTipStatus != S::WaitLoad) {
        return;
    }
    // The status is reset before the refresh so that the paging row is drawn from the new paging
    // counts. If 50 users grew to 100, the item count becomes 101 and the paging row moves from
    // index 50 to 100. The selection is kept, unlike in UpdateView.
    mLoadingTipStatus = S::None;
    list->setItemCount(userCount() + 1, false);
    list->refreshShownItems();
}

void MobileSearchUserListView::OnLoadMoreAbandoned() {
    if (mLoadingTipStatus != S::WaitLoad) {
        return;
    }
    log::info("MobileSearchUserListView:: no page came: the paging row is free again");
    mLoadingTipStatus = S::None;
    // No users were added, so just the tip is redrawn. If the row is out of view, OnGetItemByIndex
    // draws the tip when it comes back.
    if (auto* row = shownLoadMore()) {
        UpdateLoadingTip(*row);
    }
}

}  // namespace quorva::social
