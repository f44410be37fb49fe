#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "common/context/MediatedView.h"
#include "common/models/ICountDownClockModel.h"
#include "common/models/SoundModel.h"
#include "games/dice/models/IDiceTourModel.h"
#include "games/dice/models/IDiceTourUserListModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ScrollArea.h"

namespace quorva::games::dice {

// The tournament lobby before the start: kind, cost, the three places' coin
// and gem prizes with their totals, the count-down and the start's date, the
// register button and a fold-out panel of the contestants' names, two to a
// row, asked for on every opening and refresh. Its cover goes by itself after
// kCoverSeconds without a list. Names are shown as plain text.
class TourDiceInitializeView : public common::CloneableView<TourDiceInitializeView> {
  public:
    static constexpr ioc::Key<> REGISTER_CLICK_EVENT{"REGISTER_CLICK_EVENT"};
    static constexpr ioc::Key<> REFRESH_CLICK_EVENT{"REFRESH_CLICK_EVENT"};
    static constexpr std::string_view START_CLOCK_UPDATE = "clock_start_tour_update";
    static constexpr std::string_view RowPrefab = "RowPrefab";
    static constexpr int mItemCountPerRow = 2;
    static constexpr float kCoverSeconds = 20.0f;

    void Init();
    void TourItemUpdate();
    void ClockUpdate();
    void TourUserListUpdate();
    void HideUserPanel();
    void RegisterClick();
    void OnClickTourUsers();
    void OnClickRefresh();
    ui::ListItem* OnGetItemByIndex(ui::ListView& list, int rowIndex);

    engine::Ref<ui::Text> TourTypeText;
    engine::Ref<ui::Text> TourCostText;
    engine::Ref<ui::Text> TxtTotalCoin;
    engine::Ref<ui::Text> TxtTotalGem;
    engine::Ref<ui::Text> TxtCoin_1;
    engine::Ref<ui::Text> TxtCoin_2;
    engine::Ref<ui::Text> TxtCoin_3;
    engine::Ref<ui::Text> TxtGem_1;
    engine::Ref<ui::Text> TxtGem_2;
    engine::Ref<ui::Text> TxtGem_3;
    engine::Ref<ui::Text> TimerCountDown;
    engine::Ref<ui::Text> TimeDateStart;
    engine::Ref<engine::GameObject> ObjTotalGem;
    engine::Ref<engine::GameObject> ObjGem_1;
    engine::Ref<engine::GameObject> ObjGem_2;
    engine::Ref<engine::GameObject> ObjGem_3;
    engine::Ref<engine::GameObject> UserListPanel;
    engine::Ref<engine::GameObject> ArrowObj;
    engine::Ref<engine::GameObject> CoverObject;
    engine::Ref<ui::Button> RegisterButton;
    engine::Ref<ui::Button> BtnTourUsers;
    engine::Ref<ui::Button> BtnRefresh;
    engine::Ref<ui::ListView> mLoopListView;
    ui::Color Blue{};
    ui::Color DarkBlue{};

    engine::NotCopied<std::shared_ptr<IDiceTourModel>> TourModel;
    engine::NotCopied<std::shared_ptr<common::ICountDownClockModel>> TourClockModel;
    engine::NotCopied<std::shared_ptr<IDiceTourUserListModel>> DiceTourUserListModel;
    engine::NotCopied<std::shared_ptr<common::ISoundModel>> soundModel;
    engine::NotCopied<std::vector<std::shared_ptr<DiceUserItem>>> mUserList;

  private:
    void showCover(bool on);
    engine::Routine CoverTimeLimit();

    engine::NotCopied<engine::RoutineHandle> coverLimit;
};

}  // namespace quorva::games::dice
