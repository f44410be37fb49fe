/*
 * Fills and redraws the friend list panel. EntriesOf filters and orders the model's entries for
 * one tab, the result becomes friendListData, and the list view then asks OnGetItemByIndex for
 * rows by their index in it. Init has to run first, since it connects the buttons and that row
 * callback. Later tab presses go through showTab to SortView, while UpdateView recounts before it
 * calls SortView. Row and deny-all presses leave through the view's own dispatcher, and the tab
 * icons' blinks run on a tweener that onUpdate advances.
 */
#include "social/friends/views/MobileFriendListView.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/tween/UiTweens.h"
#include "social/friends/models/FriendItemNoti.h"
#include "social/friends/views/FriendItemView.h"

namespace quorva::social {
namespace {

using E = common::FriendEntry;
using Tab = MobileFriendListView::FriendListState;

// Stable sort, greatest key first, each entry's key read once: an entry without
// a time reads the clock, so comparing fresh readings is no consistent order.
template <class Key>
void sortByKeyDescending(std::vector<E>& list, Key key) {
    using K = decltype(key(std::declval<const E&>()));
    std::vector<std::pair<K, E>> keyed;
    keyed.reserve(list.size());
    for (auto& e : list) {
        // std::move(e) is only a cast; the entry moves inside the pair's constructor, after key(e)
        // has returned, so the key is read from a whole entry.
        keyed.emplace_back(key(e), std::move(e));
    }
    // The swapped comparison puts greater keys first and is false for equal ones, which keep their
    // order: keys 3, 5, 3 come out as 5, 3, 3 with the first 3 still ahead.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return b.first < a.first; });
    // The list kept its size when its entries were moved out, so the slots can be assigned by
    // index.
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        list[i] = std::move(keyed[i].second);
    }
}

// Dereferences the entry unchecked, so nulls must be filtered out first, as EntriesOf does.
json::DateTime::Time updatedAt(const E& e) {
    return e->LastUpdate().utc();
}

// A missing user or a missing name gives an empty string, which sorts before other names.
std::string nameOf(const E& e) {
    const auto other = e->OtherUserItem();
    return other ? other->UserName.value_or("") : std::string();
}

// Case-insensitive first, then by code.
bool nameBefore(const std::string& a, const std::string& b) {
    const auto lower = [](const std::string& s) {
        std::string out(s);
        // The unsigned char parameter matters: std::tolower is undefined for negative values other
        // than EOF, and a plain char can be negative for bytes above 127.
        std::transform(out.begin(), out.end(), out.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return out;
    };
    const auto la = lower(a);
    const auto lb = lower(b);
    // "bob" and "Bob" match in lower case, so the plain comparison decides and puts "Bob" first
    // ('B' is 66, 'b' is 98).
    return la != lb ? la < lb : a < b;
}

bool isPending(const E& e) {
    return e->IsWaitingForMeToAccept() || e->IsWaitingForOtherToAccept();
}

struct TabRow {
    Tab tab;
    bool (*shows)(const E&);
    const char* title;
    bool sortable;
};

// The order of the rows is relied on: Init and UpdateCount read them by index, so 0 must stay
// Friend, 1 Block and 2 Pending.
const TabRow kTabs[] = {
    {Tab::Friend, [](const E& e) { return e->IsAccepted(); }, "Friend({0})", true},
    {Tab::Block, [](const E& e) { return e->IsBlockedByMe(); }, "Block({0})", false},
    {Tab::Pending, &isPending, "Pending({0})", false},
};

const TabRow* rowOf(Tab tab) {
    for (const auto& row : kTabs) {
        if (row.tab == tab) {
            return &row;
        }
    }
    // Reached for Null, the state before Init; callers have to check for it.
    return nullptr;
}

void show(engine::GameObject* object, bool on) {
    if (object != nullptr) {
        object->setActive(on);
    }
}

template <class C>
engine::GameObject* objectOf(const engine::Ref<C>& ref) {
    return ref ? &ref->gameObject() : nullptr;
}

}  // namespace

void MobileFriendListView::SortByDate(std::vector<E>& list) {
    sortByKeyDescending(list, updatedAt);
}

void MobileFriendListView::SortByName(std::vector<E>& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const E& a, const E& b) { return nameBefore(nameOf(a), nameOf(b)); });
}

std::vector<E> MobileFriendListView::EntriesOf(const std::vector<E>& all, FriendListState tab,
                                               SortState sort) {
    const auto* row = rowOf(tab);
    std::vector<E> out;
    if (row == nullptr) {
        return out;
    }
    // Dropping null entries here lets the tab tests and the sort keys dereference without a check.
    std::copy_if(all.begin(), all.end(), std::back_inserter(out),
                 [row](const E& e) { return e && row->shows(e); });
    // The name order applies to the Friend tab alone; Block stays newest first even while
    // sortState is name.
    if (tab == Tab::Friend && sort == SortState::name) {
        SortByName(out);
    } else if (tab == Tab::Pending) {
        // Requests waiting for me first, each group newest first.
        sortByKeyDescending(
            out, [](const E& e) { return std::pair(e->IsWaitingForMeToAccept(), updatedAt(e)); });
    } else {
        SortByDate(out);
    }
    return out;
}

std::vector<E> MobileFriendListView::all() const {
    return FriendListModel ? FriendListModel->Friends() : std::vector<E>{};
}

void MobileFriendListView::playClick() {
    if (soundModel) {
        soundModel->Play("click", false, 0);
    }
}

void MobileFriendListView::setTitle(const char* format, int count) {
    std::string text(format);
    // The format must contain {0}: without it find returns npos and replace throws
    // std::out_of_range. "Pending({0})" with a count of 4 becomes "Pending(4)".
    text.replace(text.find("{0}"), 3, std::to_string(count));
    log::info("MobileFriendListView:: " + text + " shown " + std::to_string(friendListData.size()));
    if (auto* t = TxtTop.get()) {
        t->setText(text);
    }
}

// Meant to run once per view, because each call adds the button handlers again.
void MobileFriendListView::Init() {
    sortState = SortState::date;
    show(objectOf(DenyAll), false);
    const std::pair<engine::Ref<ui::Button>*, void (MobileFriendListView::*)()> wiring[] = {
        {&DenyAll, &MobileFriendListView::OnClickDenyAll},
        {&BtnSort, &MobileFriendListView::OnClickSort},
        {&BtnFriend, &MobileFriendListView::OnShowFriendList},
        {&BtnBlock, &MobileFriendListView::OnShowBlockList},
        {&BtnPending, &MobileFriendListView::OnShowPendingList},
    };
    for (const auto& [button, handler] : wiring) {
        if (auto* b = button->get()) {
            // The init capture copies the handler, as C++17 does not let a lambda capture a
            // structured binding directly.
            b->onClick.add([this, handler = handler] { (this->*handler)(); });
        }
    }
    auto* list = mLoopListView.get();
    if (list != nullptr) {
        list->init(static_cast<int>(friendListData.size()),
                   [this](ui::ListView& l, int index) { return OnGetItemByIndex(l, index); });
    }
    friendListData = EntriesOf(all(), Tab::Friend, SortState::date);
    // The list was set up with the size friendListData had before it was filled, so the new count
    // must be passed on.
    if (list != nullptr) {
        list->setItemCount(static_cast<int>(friendListData.size()), true);
    }
    // Has to come before setTitle, which is given friendCount.
    UpdateCount();
    friendListState = Tab::Friend;
    setTitle(kTabs[0].title, friendCount);
    if (auto* b = objectOf(BtnFriend)) {
        b->setActive(false);
        b->setAsLastSibling();
    }
    show(objectOf(BtnBlock), true);
    show(objectOf(BtnPending), true);
    if (!friendNotiModel || friendNotiModel->NotiFriends().empty()) {
        return;
    }
    // Several notifications of one kind give a single blink, and other kinds give none here; the
    // Friend tab is the one being opened.
    bool pending = false;
    bool blocked = false;
    for (const auto& noti : friendNotiModel->NotiFriends()) {
        pending = pending || noti.State == NotiState::Pending;
        blocked = blocked || noti.State == NotiState::Block;
    }
    if (pending) {
        ShowTabPendingNoti();
    }
    if (blocked) {
        ShowTabBlockNoti();
    }
    // Cleared only after the loop has read them, so that the same notifications do not blink again
    // at the next Init.
    friendNotiModel->RemoveAllNoti();
}

// Counts over the whole model for the three tabs, whichever one is open, so switching tabs needs
// no recount.
void MobileFriendListView::UpdateCount() {
    const auto entries = all();
    const auto count = [&](bool (*test)(const E&)) {
        return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                              [&](const E& e) { return e && test(e); }));
    };
    friendCount = count(kTabs[0].shows);
    blockCount = count(kTabs[1].shows);
    pendingCount = count(kTabs[2].shows);
}

// Rereads the entries but not the counts. After a change in the model call UpdateView instead, or
// the title and the deny-all button would still follow the old numbers.
void MobileFriendListView::SortView() {
    auto* list = mLoopListView.get();
    const auto* row = rowOf(friendListState);
    // No tab is chosen yet, so the title and buttons stay as they are and only the rows are
    // redrawn.
    if (row == nullptr) {
        if (list != nullptr) {
            list->setItemCount(static_cast<int>(friendListData.size()), true);
            list->refreshShownItems();
        }
        return;
    }
    friendListData = EntriesOf(all(), friendListState, sortState);
    const int counts[] = {friendCount, blockCount, pendingCount};
    // The enum starts its tabs at 1, hence the minus one: Pending is 3 and reads counts[2].
    // setTitle also logs the size of friendListData, so that is assigned first.
    setTitle(row->title, counts[static_cast<int>(friendListState) - 1]);
    CheckShowButtonSort(row->sortable);
    show(objectOf(DenyAll), friendListState == Tab::Pending && pendingCount > 0);
    const std::pair<Tab, engine::GameObject*> buttons[] = {{Tab::Friend, objectOf(BtnFriend)},
                                                           {Tab::Block, objectOf(BtnBlock)},
                                                           {Tab::Pending, objectOf(BtnPending)}};
    // The open tab's own button is hidden and the other two are shown.
    for (const auto& [tab, object] : buttons) {
        show(object, tab != friendListState);
    }
    for (const auto& [tab, object] : buttons) {
        if (tab == friendListState && object != nullptr) {
            object->setAsLastSibling();
        }
    }
    if (list != nullptr) {
        list->setItemCount(static_cast<int>(friendListData.size()), true);
        list->refreshShownItems();
    }
}

void MobileFriendListView::UpdateView() {
    UpdateCount();
    SortView();
}

void MobileFriendListView::showTab(FriendListState tab) {
    playClick();
    // SortView reads friendListState, so it must be set before the call.
    friendListState = tab;
    SortView();
}

void MobileFriendListView::OnShowFriendList() {
    showTab(Tab::Friend);
}

void MobileFriendListView::OnShowBlockList() {
    showTab(Tab::Block);
}

void MobileFriendListView::OnShowPendingList() {
    showTab(Tab::Pending);
}

// Reorders the rows already held instead of rereading the model. The stored sortState makes later
// rebuilds of the Friend tab use the same order.
void MobileFriendListView::OnClickSort() {
    playClick();
    if (sortState == SortState::name) {
        sortState = SortState::date;
        SortByDate(friendListData);
    } else {
        sortState = SortState::name;
        SortByName(friendListData);
    }
    if (auto* list = mLoopListView.get()) {
        list->setItemCount(static_cast<int>(friendListData.size()), false);
        list->moveToItem(0, 0);
        list->refreshShownItems();
    }
}

void MobileFriendListView::OnClickDenyAll() {
    playClick();
    viewDispatcher().dispatch(CLICK_DENY_ALL_FRIEND_EVENT);
}

void MobileFriendListView::CheckShowButtonSort(bool isShow) {
    if (auto* b = BtnSort.get()) {
        b->setInteractable(isShow);
    }
    show(objectOf(ImgSort), isShow);
}

// Gives the list the row for one index in friendListData, or null when the index is out of range
// or the entry lacks the data a row needs.
ui::ListItem* MobileFriendListView::OnGetItemByIndex(ui::ListView& list, int index) {
    if (index < 0 || index >= static_cast<int>(friendListData.size())) {
        return nullptr;
    }
    const auto& entry = friendListData[static_cast<std::size_t>(index)];
    if (!entry || !entry->FriendItem) {
        return nullptr;
    }
    if (!entry->OtherUserItem()) {
        log::warning("MobileFriendListView:: entry " + entry->FriendItem->Id.value_or("") +
                     " has no other user: no row");
        return nullptr;
    }
    auto* item = list.newItem(entry->IsBlockedByMe() ? BlockItem : FriendItem);
    if (item == nullptr) {
        return nullptr;
    }
    auto* row = item->getComponent<FriendItemView>();
    if (row == nullptr) {
        return item;
    }
    // Items are reused for other entries, so the handler and the base URL are set once per item,
    // while SetData runs each time. ImageConfigItem must therefore be in place before the first
    // row is made.
    if (!item->initDone) {
        item->initDone = true;
        row->FriendClickHandler = [this](const E& e, bool avatar) { CellClickHandler(e, avatar); };
        row->Init(ImageConfigItem ? ImageConfigItem->BaseUrl.value_or("") : std::string());
    }
    // Without a model this is a null entry, and the null test below keeps the row from being
    // marked as selected.
    const auto& current = currentFriendModel ? currentFriendModel->FriendItem() : E{};
    row->SetData(entry, current != nullptr && current == entry);
    return item;
}

void MobileFriendListView::CellClickHandler(const E& friendItem, bool isClickAvatar) {
    if (!friendItem) {
        return;
    }
    // Two things can be missing, the pointer and the optional behind it; either one logs as an
    // empty name.
    const auto name = [](const std::optional<protocol::UserItem>* u) {
        return u != nullptr && *u ? (*u)->UserName.value_or("") : std::string();
    };
    log::info("Firend CellClicked " + name(friendItem->Sender()) +
              " UserKey::" + name(friendItem->Recipient()));
    playClick();
    viewDispatcher().dispatch(isClickAvatar ? CELL_AVATAR_CLICK_EVENT : CELL_CLICK_EVENT,
                              friendItem);
}

// The position counts the rows on screen, not the indexes of friendListData. Null means no list,
// no such item or an item without a FriendItemView.
FriendItemView* MobileFriendListView::rowAt(int position) const {
    auto* list = mLoopListView.get();
    auto* item = list != nullptr ? list->shownAt(position) : nullptr;
    return item != nullptr ? item->getComponent<FriendItemView>() : nullptr;
}

// Looks for the entry among the rows on screen. The first row is updated in place, a lower one
// moves up if the order is by date, and an entry not found there, or a null one, makes the Friend
// tab blink.
void MobileFriendListView::UpdateLastMessage(const E& data) {
    auto* list = mLoopListView.get();
    const int shown = list != nullptr ? list->shownCount() : 0;
    for (int i = 0; data && i < shown; ++i) {
        auto* row = rowAt(i);
        if (row == nullptr || row->FriendItem != data) {
            continue;
        }
        // Already at the top, so nothing moves and the other rows need no redraw.
        if (i == 0) {
            row->UpdateView(data);
            return;
        }
        if (sortState == SortState::date) {
            const auto at = std::find(friendListData.begin(), friendListData.end(), data);
            if (at != friendListData.end()) {
                // Moves one entry to the front and shifts those before it down by one: A, B, C, D
                // with C updated becomes C, A, B, D.
                std::rotate(friendListData.begin(), at, at + 1);
            }
        }
        list->refreshShownItems();
        return;
    }
    log::info("MobileFriendListView:: Friend tab blinks for a row out of view");
    // Passing false keeps the icon's present colour, so a new message during a blink does not make
    // it jump back to the rest colour.
    blink(ImgFriend.get(), false);
}

// Redraws the rows on screen whatever entry is passed, so the caller need not know whether it is
// visible.
void MobileFriendListView::UpdateFriendData(const E&) {
    if (auto* list = mLoopListView.get()) {
        list->refreshShownItems();
    }
}

void MobileFriendListView::HighLightCurrentFriend(const E& data) {
    if (data) {
        // The tab must change before the rows are walked, because the switch rebuilds the list and
        // the highlight belongs on the new rows. With null data the tab stays and every shown row
        // is unselected.
        ChangeViewByFriendItemState(data);
    }
    auto* list = mLoopListView.get();
    const int shown = list != nullptr ? list->shownCount() : 0;
    for (int i = 0; i < shown; ++i) {
        if (auto* row = rowAt(i)) {
            if (data && row->FriendItem == data) {
                row->OnSelect();
            } else {
                row->UnSelect();
            }
        }
    }
}

// Needs a non-null entry. The first matching state wins, and with no match the tab stays. It goes
// through the tab handlers, so the click sound plays as for a press.
void MobileFriendListView::ChangeViewByFriendItemState(const E& data) {
    if (data->IsAccepted()) {
        OnShowFriendList();
    } else if (data->IsBlocked() || data->IsBlockedByMe() || data->IsBlockedByOther()) {
        OnShowBlockList();
    } else if (isPending(data)) {
        OnShowPendingList();
    }
}

void MobileFriendListView::blink(ui::Image* icon, bool fromRest) {
    if (icon == nullptr || !tweener_) {
        return;
    }
    // Stops the icon's running tween first, so that two of them do not set its colour at the same
    // time.
    tweener_->kill(icon);
    // A stopped blink can leave the icon part of the way to red, so this starts the new one from
    // the rest colour.
    if (fromRest) {
        icon->setColor(textBottomDefaultColor);
    }
    const engine::Ref<ui::Image> target(icon);
    // Weak: the tween that holds this callback belongs to the tweener.
    const std::weak_ptr<tween::Tweener> tweener =
        static_cast<std::shared_ptr<tween::Tweener>>(tweener_);
    // Copied so that the callback does not capture this; the icon and the tweener are both checked
    // again when it runs.
    const auto rest = textBottomDefaultColor;
    tween::Options options;
    options.onComplete = [tweener, target, rest] {
        auto* i = target.get();
        if (const auto t = tweener.lock(); t && i != nullptr) {
            tween::colorTo(*t, *i, rest, kBlinkSeconds);
        }
    };
    // One blink is a second to red and, through onComplete, a second back to rest: two seconds in
    // all.
    tween::colorTo(*tweener_, *icon, ui::Color::red(), kBlinkSeconds, options);
}

void MobileFriendListView::ShowTabFriendNoti() {
    log::info("MobileFriendListView:: Friend tab blinks");
    blink(ImgFriend.get(), true);
}

void MobileFriendListView::ShowTabPendingNoti() {
    log::info("MobileFriendListView:: Pending tab blinks");
    blink(ImgPending.get(), true);
}

void MobileFriendListView::ShowTabBlockNoti() {
    log::info("MobileFriendListView:: Block tab blinks");
    blink(ImgBlock.get(), true);
}

// Starts at most one blink per tab, however many new entries it has.
void MobileFriendListView::CheckNoti() {
    const auto entries = all();
    const auto anyNew = [&](bool (*test)(const E&)) {
        return std::any_of(entries.begin(), entries.end(),
                           [&](const E& e) { return e && e->IsNew && test(e); });
    };
    if (anyNew([](const E& e) { return e->IsAccepted(); })) {
        ShowTabFriendNoti();
    }
    if (anyNew([](const E& e) { return e->IsBlocked(); })) {
        ShowTabBlockNoti();
    }
    if (anyNew(&isPending)) {
        ShowTabPendingNoti();
    }
    // Cleared after all three tests, since each of them reads IsNew. The flags belong to the
    // shared entries, so the next call finds only entries marked new since then.
    for (const auto& e : entries) {
        if (e) {
            e->IsNew = false;
        }
    }
}

// Blinks advance only here, by the frame time of the scene's clock; without a scene they stand
// still.
void MobileFriendListView::onUpdate() {
    if (auto* s = scene(); s != nullptr && tweener_) {
        tweener_->update(s->clock().deltaTime());
    }
}

}  // namespace quorva::social
