/*
 * Declares the panel's view, which keeps the open tab, the sort order, the tab counts and the rows
 * as one shared state. The models and widgets are plain public fields to be filled from outside
 * before Init, and the code checks each for null before use. Presses are reported as events on the
 * view's dispatcher, while calls such as UpdateView, UpdateLastMessage and HighLightCurrentFriend
 * bring changes in.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/config/ConfigItems.h"
#include "common/context/MediatedView.h"
#include "common/crosscontext/IFriendListModel.h"
#include "common/models/SoundModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ScrollArea.h"
#include "social/friends/models/ICurrentFriendModel.h"
#include "social/friends/models/IFriendNotificationModel.h"

namespace quorva::social {

// A forward declaration is enough, as this header only names a pointer to it.
class FriendItemView;

// The friend list panel: the model's entries under the Friend, Block and
// Pending tabs in one recycling list, with the tab's title and count, the
// Friend tab's date or name order, the Pending tab's deny-all, the tab
// icons' blink and the current friend's highlight. It reorders only its own
// list of the model's entries.
class MobileFriendListView : public common::CloneableView<MobileFriendListView> {
  public:
    // SortView uses the value minus one as an index into its counts, so the tabs must stay
    // numbered 1 to 3 in this order.
    enum class FriendListState { Null = 0, Friend = 1, Block = 2, Pending = 3 };
    enum class SortState { date = 0, name = 1 };

    // Item names passed to the list's newItem; entries blocked by me get BlockItem, the rest
    // FriendItem.
    static constexpr std::string_view FriendItem = "FriendItem";
    static constexpr std::string_view BlockItem = "BlockItem";
    // Carries the pressed row's entry, as does the avatar event; CellClickHandler sends one or the
    // other, not both.
    static constexpr ioc::Key<common::FriendEntry> CELL_CLICK_EVENT{"CELL_CLICK_EVENT"};
    static constexpr ioc::Key<> CLICK_DENY_ALL_FRIEND_EVENT{"CLICK_DENY_ALL_FRIEND_EVENT"};
    static constexpr ioc::Key<common::FriendEntry> CELL_AVATAR_CLICK_EVENT{
        "CELL_AVATAR_CLICK_EVENT"};
    // The length of one half of a blink, to red or back.
    static constexpr double kBlinkSeconds = 1.0;

    // The entries a tab shows, in its order (stable); Null gives none.
    static std::vector<common::FriendEntry> EntriesOf(const std::vector<common::FriendEntry>& all,
                                                      FriendListState tab, SortState sort);
    // Both sorts work in place and need a list without null entries.
    static void SortByDate(std::vector<common::FriendEntry>& list);
    static void SortByName(std::vector<common::FriendEntry>& list);

    // Until this has run there is no tweener, and blink and onUpdate do nothing.
    void onCreate() override { tweener_ = std::make_shared<tween::Tweener>(); }
    void onUpdate() override;

    void Init();
    void UpdateCount();
    void SortView();
    void UpdateView();
    void OnShowFriendList();
    void OnShowBlockList();
    void OnShowPendingList();
    void OnClickSort();
    void OnClickDenyAll();
    void CheckShowButtonSort(bool isShow);
    ui::ListItem* OnGetItemByIndex(ui::ListView& list, int index);
    void CellClickHandler(const common::FriendEntry& friendItem, bool isClickAvatar);
    void UpdateLastMessage(const common::FriendEntry& data);
    void UpdateFriendData(const common::FriendEntry& data);
    void HighLightCurrentFriend(const common::FriendEntry& data);
    void ChangeViewByFriendItemState(const common::FriendEntry& data);
    void ShowTabFriendNoti();
    void ShowTabPendingNoti();
    void ShowTabBlockNoti();
    void CheckNoti();

    engine::Ref<ui::ListView> mLoopListView;
    // Read when a list item is first set up, so a later change does not reach items already made.
    engine::NotCopied<std::shared_ptr<common::ImageConfigItem>> ImageConfigItem;
    engine::NotCopied<std::shared_ptr<common::IFriendListModel>> FriendListModel;
    engine::NotCopied<std::shared_ptr<IFriendNotificationModel>> friendNotiModel;
    engine::NotCopied<std::shared_ptr<ICurrentFriendModel>> currentFriendModel;
    engine::NotCopied<std::shared_ptr<common::ISoundModel>> soundModel;
    engine::Ref<ui::Button> DenyAll;
    engine::Ref<ui::Button> BtnSort;
    engine::Ref<ui::Image> ImgSort;
    engine::Ref<ui::Text> TxtTop;
    engine::Ref<ui::Button> BtnFriend;
    engine::Ref<ui::Image> ImgFriend;
    engine::Ref<ui::Button> BtnBlock;
    engine::Ref<ui::Image> ImgBlock;
    engine::Ref<ui::Button> BtnPending;
    engine::Ref<ui::Image> ImgPending;
    // Set by UpdateCount from the whole model; the titles show these, not the number of rows in
    // the list.
    int friendCount = 0;
    int blockCount = 0;
    int pendingCount = 0;
    // The colour blinks start from and return to.
    ui::Color textBottomDefaultColor = ui::Color::white();
    // Row indexes point into this vector, so a change in its size must be followed by setItemCount
    // on the list.
    std::vector<common::FriendEntry> friendListData;
    // Stays Null until Init opens the Friend tab.
    FriendListState friendListState = FriendListState::Null;
    SortState sortState = SortState::date;

  private:
    void playClick();
    void showTab(FriendListState tab);
    void setTitle(const char* format, int count);
    void blink(ui::Image* icon, bool fromRest);
    FriendItemView* rowAt(int position) const;
    std::vector<common::FriendEntry> all() const;

    // Shared so that a blink's callback can hold it weakly and find out whether it still exists.
    engine::NotCopied<std::shared_ptr<tween::Tweener>> tweener_;
};

}  // namespace quorva::social
