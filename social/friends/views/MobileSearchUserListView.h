#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/config/ConfigItems.h"
#include "common/config/IConfigModel.h"
#include "common/context/MediatedView.h"
#include "common/crosscontext/IFriendListModel.h"
#include "common/models/IMainUserModel.h"
#include "common/models/SoundModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ScrollArea.h"
#include "protocol/shared/UserItem.h"
#include "social/friends/models/ISearchUserModel.h"

namespace quorva::social {

class LoadMoreView;

// The search results: one row per found user plus the paging row, the first
// result selected and shown at once, a row click selecting another, and the
// paging row's tip and load-more click. A page that never comes or comes
// empty frees the paging row (OnLoadMoreAbandoned).
class MobileSearchUserListView : public common::CloneableView<MobileSearchUserListView> {
  public:
    enum class LoadingTipStatus { None = 0, WaitRelease = 1, WaitLoad = 2, Loaded = 3 };
    static constexpr std::string_view UserItem = "UserItem";
    static constexpr std::string_view LoadMore = "LoadMore";
    static constexpr ioc::Key<protocol::UserItem> CELL_CLICK_EVENT{"CELL_CLICK_EVENT"};
    static constexpr ioc::Key<> LOAD_MORE_DATA{"LOAD_MORE_DATA"};

    struct Tip {
        bool arrow;
        bool waiting;
        std::string_view text;
    };
    // The paging row's look; none leaves it unchanged.
    static std::optional<Tip> TipOf(LoadingTipStatus status, const protocol::PagingItem& paging);
    static bool HasMore(const protocol::PagingItem& paging);

    void Init();
    void UpdateView();
    ui::ListItem* OnGetItemByIndex(ui::ListView& list, int index);
    void CellClickHandler(const protocol::UserItem& user);
    void UpdateLoadingTip(LoadMoreView& item);
    void OnLoadMoreBtnClicked();
    void OnDataSourceLoadMoreFinished();
    // The page asked for was refused, timed out, dropped or empty.
    void OnLoadMoreAbandoned();

    engine::Ref<ui::ListView> mLoopListView;
    LoadingTipStatus mLoadingTipStatus = LoadingTipStatus::None;
    std::string selectedKey;
    engine::NotCopied<std::shared_ptr<common::ImageConfigItem>> ImageConfigItem;
    engine::NotCopied<std::shared_ptr<ISearchUserModel>> SearchUserModel;
    engine::NotCopied<std::shared_ptr<common::ISoundModel>> soundModel;
    engine::NotCopied<std::shared_ptr<common::IConfigModel>> configModel;
    engine::NotCopied<std::shared_ptr<common::IFriendListModel>> friendListModel;
    engine::NotCopied<std::shared_ptr<common::IMainUserModel>> mainUserModel;

  private:
    int userCount() const;
    void playClick();
    void showList(bool on);
    void selectFirst();
    LoadMoreView* shownLoadMore() const;
};

}  // namespace quorva::social
