#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "common/context/MediatedView.h"
#include "common/models/IMainUserModel.h"
#include "games/dice/models/IDiceStateModel.h"
#include "games/dice/models/IDiceTourUserListModel.h"
#include "games/dice/tournament/TourDiceUserList/TourUserCellView.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ScrollArea.h"

namespace quorva::games::dice {

// The contestants ranked by tournament credit, highest first (equal credits
// in the server's order), with the player's own row apart. Refresh works only
// while betting is open; its cover leaves the closes usable and goes by
// itself after kCoverSeconds without a new list.
class TourDiceUserListView : public common::CloneableView<TourDiceUserListView> {
  public:
    static constexpr ioc::Key<> CLOSE_CLICK_EVENT{"CLOSE_CLICK_EVENT"};
    static constexpr ioc::Key<> REFRESH_CLICK_EVENT{"REFRESH_CLICK_EVENT"};
    static constexpr std::string_view UserItem = "UserItem";
    static constexpr float kCoverSeconds = 20.0f;

    // A stable ranking of the list by Credit, highest first; absent entries dropped.
    static std::vector<std::shared_ptr<DiceUserItem>> Ranking(
        const std::vector<std::shared_ptr<DiceUserItem>>& users);

    void Init();
    void TourUserListUpdate();
    void UpdateMyInfo();
    ui::ListItem* OnGetItemByIndex(ui::ListView& list, int index);
    void OnClickRefresh();
    void OnClickClose();

    engine::Ref<ui::Button> CloseButton;
    engine::Ref<ui::Button> BtnBG;
    engine::Ref<ui::Button> RefreshButton;
    engine::Ref<engine::GameObject> CoverObject;
    engine::Ref<ui::ListView> mLoopListView;
    engine::Ref<TourUserCellView> myCellView;

    engine::NotCopied<std::shared_ptr<IDiceTourUserListModel>> DiceTourUserListModel;
    engine::NotCopied<std::shared_ptr<common::IMainUserModel>> MainUserModel;
    engine::NotCopied<std::shared_ptr<IDiceStateModel>> DiceStateModel;
    engine::NotCopied<std::vector<std::shared_ptr<DiceUserItem>>> mUserList;

  private:
    void rank();
    void showCover(bool on);
    engine::Routine CoverTimeLimit();

    engine::NotCopied<engine::RoutineHandle> coverLimit;
};

}  // namespace quorva::games::dice
