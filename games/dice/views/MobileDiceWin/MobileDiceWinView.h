#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/context/MediatedView.h"
#include "games/dice/models/IDiceDealerModel.h"
#include "games/dice/models/IDiceMessageModel.h"
#include "games/dice/models/IDiceSettingModel.h"
#include "games/dice/models/IDiceUserModel.h"
#include "games/dice/models/IDiceWinModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace quorva::games::dice {

// Writes a settled game's win summary into the activity board: the player's
// own total, one line per player of the win list 0.1 s apart, then the
// dealers. Draws nothing itself.
class MobileDiceWinView : public common::CloneableView<MobileDiceWinView> {
  public:
    // "<color=#00ff00ff>+" for 0 or more, "<color=#ff0000ff>" below.
    static std::string ColourOf(std::int64_t amount);
    static std::string OwnTotal(std::int64_t totalWin);
    static std::string PlayerLine(std::string_view name, std::int64_t totalWin);
    static std::string PlayerDealerLine(std::string_view name, std::int64_t dealWin);
    static std::string HouseDealerLine(std::int64_t totalWin);

    void Init();
    // A routine of its own per call; it ends with the view.
    void ShowWinInfo();

    engine::Ref<engine::GameObject> Pool;
    engine::Ref<engine::GameObject> Used;
    engine::Ref<engine::GameObject> PrefabItem;

    engine::NotCopied<std::shared_ptr<IDiceWinModel>> diceWinModel;
    engine::NotCopied<std::shared_ptr<IDiceMessageModel>> diceMsgModel;
    engine::NotCopied<std::shared_ptr<IDiceSettingModel>> diceSettingModel;
    engine::NotCopied<std::shared_ptr<IDiceDealerModel>> diceDealerModel;
    engine::NotCopied<std::shared_ptr<IDiceUserModel>> diceUserModel;

  private:
    engine::Routine ShowWinThread();
    void add(bool mine, std::string text);
    std::int32_t gameId() const;
};

}  // namespace quorva::games::dice
