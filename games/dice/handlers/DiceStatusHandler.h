#pragma once

#include <chrono>
#include <memory>

#include "common/models/ICountDownClockModel.h"
#include "games/dice/handlers/DiceHandler.h"
#include "games/dice/models/IDiceDealerModel.h"
#include "games/dice/models/IDiceHistoryModel.h"
#include "games/dice/models/IDiceItemModel.h"
#include "games/dice/models/IDiceProgressiveModel.h"
#include "games/dice/models/IDiceSettingModel.h"
#include "games/dice/models/IDiceStateModel.h"
#include "games/dice/models/IDiceTourModel.h"
#include "games/dice/models/IDiceWinModel.h"

namespace quorva::games::dice {

// 103: the table snapshot (114 status, 121 history, 122 boxes, 126 golden
// pot). Every key is decoded before the first model changes; then the models
// fill in a fixed order, the room clock is set and "start_view" follows. A
// refused or malformed reply ends the join road.
class DiceStatusHandler : public DiceHandler {
  public:
    void inject(ioc::Injector& injector);
    void Execute() override;

    // Seconds left of a betting window of `playTime` seconds that opened at
    // `opened`, seen at `now`: whole seconds gone dropped, less one, held
    // within 0 to playTime.
    static std::int32_t secondsLeft(std::int32_t playTime,
                                    std::chrono::system_clock::time_point opened,
                                    std::chrono::system_clock::time_point now);

    std::shared_ptr<IDiceStateModel> diceStateModel;
    std::shared_ptr<IDiceItemModel> diceItemModel;
    std::shared_ptr<IDiceDealerModel> diceDealerModel;
    std::shared_ptr<IDiceHistoryModel> diceHistoryModel;
    std::shared_ptr<IDiceWinModel> diceWinModel;
    std::shared_ptr<common::ICountDownClockModel> gameClockModel;
    std::shared_ptr<IDiceSettingModel> diceSettingModel;
    std::shared_ptr<IDiceProgressiveModel> diceProgressiveModel;
    std::shared_ptr<IDiceTourModel> diceTourModel;
};

}  // namespace quorva::games::dice
