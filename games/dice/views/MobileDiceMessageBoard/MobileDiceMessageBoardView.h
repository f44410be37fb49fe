#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/context/MediatedView.h"
#include "common/models/SoundModel.h"
#include "games/dice/models/IDiceBetMoveHistoryModel.h"
#include "games/dice/models/IDiceMessageModel.h"
#include "games/dice/models/IDiceSettingModel.h"
#include "games/dice/models/IDiceUserModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ScrollArea.h"

namespace quorva::games::dice {

// The activity board: the all and my lists of the table's rows (recycling
// lists that follow new rows only while shown near their end), their clear
// buttons, and the title button that shows or hides the result history.
class MobileDiceMessageBoardView : public common::CloneableView<MobileDiceMessageBoardView> {
  public:
    static constexpr std::string_view BetItem = "BetItem";
    static constexpr std::string_view MoveItem = "MoveItem";
    static constexpr std::string_view NoticeItem = "NoticeItem";
    static constexpr std::string_view ResultItem = "ResultItem";
    static constexpr std::string_view TitleActivities =
        "Activities / <color=#808080FF>History</color>";
    static constexpr std::string_view TitleHistory =
        "<color=#808080FF>Activities</color> / History";

    void init();
    void UpdateAll();
    void UpdateMy();
    void ErrorMessage(const std::string& text);
    void OnClickClearMy();
    void OnClickClearAll();
    void OnClickTittle();
    ui::ListItem* OnGetItemByIndex(ui::ListView& list, int index);
    ui::ListItem* OnGetItemByIndex_2(ui::ListView& list, int index);

    // The list follows new rows only when it shows its end or nearly so.
    static bool NearEnd(double contentHeight, double scrollOffset, double viewportHeight);

    engine::Ref<ui::Button> BtnTitle;
    engine::Ref<engine::GameObject> HistoryPanel;
    engine::Ref<ui::ListView> mLoopListView_All;
    engine::Ref<ui::ListView> mLoopListView_My;
    engine::Ref<ui::Button> BtnClearAll;
    engine::Ref<ui::Button> BtnClearMy;

    engine::NotCopied<std::shared_ptr<IDiceMessageModel>> diceMessageModel;
    engine::NotCopied<std::shared_ptr<IDiceUserModel>> diceUserModel;
    engine::NotCopied<std::shared_ptr<IDiceBetMoveHistoryModel>> diceBetMoveHistoryModel;
    engine::NotCopied<std::shared_ptr<IDiceSettingModel>> diceSettingModel;
    engine::NotCopied<std::shared_ptr<common::ISoundModel>> roomSoundModel;

  private:
    ui::ListItem* cell(ui::ListView& list, const std::vector<DiceActivityItemData>& rows,
                       int index);
    void follow(ui::ListView* list, std::size_t count);
    void title(std::string_view text);
    void click();
};

}  // namespace quorva::games::dice
