#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/behaviours/ScoreManager.h"
#include "common/context/MediatedView.h"
#include "common/models/SoundModel.h"
#include "games/dice/models/IDiceProgressiveModel.h"
#include "games/dice/models/IDiceUserModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ScrollArea.h"

namespace quorva::games::dice {

// The golden pot: the counting prize, the leader list (padded to five rows,
// the player's own row green) with the rules, and the winner banner, up for
// 5 s after the last record that names a winner.
class MobileDiceProgressiveView : public common::CloneableView<MobileDiceProgressiveView> {
  public:
    using User = protocol::dice::DiceProgressiveUserItem;
    static constexpr std::string_view PlayerItem = "PlayerItem";
    static constexpr int kRows = 5;
    static constexpr float kBannerSeconds = 5.0f;

    static std::string RulesText(std::int32_t hitCountToWin);
    static std::string WinnerText(const User& winner);
    // The record's players sorted by win count, highest first, padded with
    // "---" rows to five. A copy: the record is left as it is.
    static std::vector<User> Leaders(const protocol::dice::DiceProgressiveItem* item);

    void Init();
    void ProgressiveItemUpdate();
    void OpenClick();
    ui::ListItem* OnGetItemByIndex(ui::ListView& list, int index);

    engine::Ref<ui::Button> BtnBG;
    engine::Ref<engine::GameObject> Block_1;
    engine::Ref<engine::GameObject> Block_2;
    engine::Ref<common::ScoreManager> PrizeText;
    engine::Ref<ui::Text> TxtWinInfo;
    engine::Ref<engine::GameObject> SkelThunder;
    engine::Ref<ui::Button> BtnShowPlayer;
    engine::Ref<ui::ListView> mLoopListView;
    engine::Ref<engine::GameObject> PanelInfo;
    engine::Ref<ui::Text> TxtInfo;

    engine::NotCopied<std::shared_ptr<IDiceUserModel>> diceUserModel;
    engine::NotCopied<std::shared_ptr<IDiceProgressiveModel>> ProgressiveModel;
    engine::NotCopied<std::shared_ptr<common::ISoundModel>> roomSoundModel;
    engine::NotCopied<std::vector<User>> listData;

  private:
    engine::Routine WinThread(User data);
    const protocol::dice::DiceProgressiveItem* record() const;

    engine::NotCopied<engine::RoutineHandle> cor;
};

}  // namespace quorva::games::dice
