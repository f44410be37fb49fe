/*
 * Maps the table state to the adding and removing of prefab screens by way of a constant table.
 * Registration first listens for state changes, then adds the bars in a room of mode 1, and last
 * applies the current state once. Every later change reads the model again and goes through
 * ApplyState, which does nothing for a state without a row.
 */
#include "games/dice/tournament/TourDiceViewController/TourDiceViewControllerMediator.h"

#include <span>
#include <string>
#include <string_view>

#include "common/context/EventNames.h"
#include "games/dice/DiceViewModel.h"
#include "games/dice/models/DiceStateModel.h"
#include "platform/log/Log.h"
#include "protocol/dice/DiceCodes.h"

namespace quorva::games::dice {
namespace {

using S = protocol::DiceStateCode;
using VM = DiceViewModel;

// One screen change: an ADD of the named prefab when add is true, otherwise a REMOVE.
struct Step {
    bool add;
    std::string_view screen;
};

constexpr Step kInitialize[] = {{false, VM::TourWaitingPrefab},
                                {false, VM::TourSettingPrefab},
                                {true, VM::TourInitializePrefab}};
constexpr Step kShowWinner[] = {{true, VM::TourShowWinnerPrefab}};
constexpr Step kStart[] = {{false, VM::TourInitializePrefab}};
constexpr Step kWaiting[] = {{false, VM::TourShowWinnerPrefab},
                             {false, VM::TourControllerPrefab},
                             {true, VM::TourWaitingPrefab}};

// The span only views one of the arrays above. They have static storage, so it stays valid for the
// whole run.
struct StateRow {
    S state;
    std::span<const Step> steps;
};

// The states that change the screens; every other state leaves them.
constexpr StateRow kStates[] = {
    {S::state_tour_initialize, kInitialize},
    {S::state_tour_show_winner, kShowWinner},
    {S::state_tour_start, kStart},
    {S::state_tour_waiting, kWaiting},
};

}  // namespace

void TourDiceViewControllerMediator::inject(ioc::Injector& injector) {
    DiceStateModel = injector.tryGet<IDiceStateModel>();
    RoomItem = injector.tryGet<protocol::RoomItem>();
    TourModel = injector.tryGet<IDiceTourModel>();
}

void TourDiceViewControllerMediator::onRegister() {
    // The state is read from the model: the event's data is not trusted.
    listen(dispatcher(), ioc::EventKeyView(DiceStateModel::STATE_CHANGE),
           [this] { ApplyState(DiceStateModel ? DiceStateModel->GameState() : 0); });
    // The room's mode decides on the bars alone; the state's steps below are applied in any room.
    if (RoomItem && RoomItem->RoomMode == 1) {
        for (auto name : {VM::TourBarPrefab, VM::TourTopBarPrefab, VM::TourBottomBarPrefab}) {
            dispatcher().dispatch(common::PrefabEvent::ADD, std::string(name));
        }
    }
    // The listener hears later changes only, so the state the table is already in has to be
    // applied here.
    ApplyState(DiceStateModel ? DiceStateModel->GameState() : 0);
}

// For state_tour_waiting this sends three events in order: REMOVE for the winner screen, REMOVE
// for the controller screen, ADD for the waiting screen.
void TourDiceViewControllerMediator::ApplyState(std::int32_t state) {
    for (const StateRow& row : kStates) {
        if (static_cast<std::int32_t>(row.state) != state) {
            continue;
        }
        log::info("TourDiceViewControllerMediator:: " + protocol::codeText(row.state));
        for (const Step& step : row.steps) {
            dispatcher().dispatch(step.add ? common::PrefabEvent::ADD : common::PrefabEvent::REMOVE,
                                  std::string(step.screen));
        }
        // Each state has a single row, so the first match ends the search.
        return;
    }
}

}  // namespace quorva::games::dice
