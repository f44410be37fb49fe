/*
 * Takes in tournament records and steers two countdown clocks from them. UpdateTourItem stores the
 * record, reads the table state, starts or stops each clock, and dispatches the record last.
 * inject has to run first, because the state model and clocks are used without a null test; only
 * the dispatcher may be absent.
 */
#include "games/dice/models/DiceTourModel.h"

#include <string>

#include "games/dice/models/DicePlayTourClockModel.h"
#include "games/dice/models/DiceStartTourClockModel.h"
#include "platform/log/Log.h"

namespace quorva::games::dice {

void DiceTourModel::inject(ioc::Injector& injector) {
    dispatcher = injector.get<ioc::EventDispatcher>();
    DiceStateModel = injector.get<IDiceStateModel>();
    // Both clocks share one interface, so the name is what tells them apart.
    StartTourClockModel = injector.get<common::ICountDownClockModel>(DiceStartTourClockModel::NAME);
    PlayTourClockModel = injector.get<common::ICountDownClockModel>(DicePlayTourClockModel::NAME);
}

void DiceTourModel::UpdateTourItem(std::shared_ptr<protocol::dice::DiceTourItem> item) {
    if (!item) {
        log::warning("DiceTourModel::UpdateTourItem no item; the held tournament stays");
        return;
    }
    _DiceTourItem = std::move(item);
    // The state is read once per update. A later state change does not touch the clocks here until
    // the next record arrives.
    const std::int32_t state = DiceStateModel->GameState();
    log::info("DiceTourModel::UpdateTourItem TimeLeftToPlay " +
              std::to_string(_DiceTourItem->TimeLeftToPlay) + " TourDateTime " +
              _DiceTourItem->TourDateTime.text() + " TimeToStartTheTourInSec " +
              std::to_string(_DiceTourItem->TimeToStartTheTourInSec) + " state " +
              protocol::codeText(static_cast<DiceStateCode>(state)));
    if (state == static_cast<std::int32_t>(DiceStateCode::state_tour_initialize)) {
        StartTourClockModel->Start(_DiceTourItem->TimeToStartTheTourInSec);
    } else {
        StartTourClockModel->Stop();
    }
    // This test is independent of the one above: one record can start both clocks, either one or
    // neither.
    if (_DiceTourItem->IsTourStarting) {
        PlayTourClockModel->Start(_DiceTourItem->TimeLeftToPlay);
    } else {
        PlayTourClockModel->Stop();
    }
    if (dispatcher) {
        dispatcher->dispatch(TOUR_ITEM_UPDATE, _DiceTourItem);
    }
}

}  // namespace quorva::games::dice
