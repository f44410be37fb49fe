/*
 * Applies a round's settlement: dealers and win list are stored first, then each win is announced,
 * and the state changes last.
 */
#include "games/dice/handlers/events/DiceCalculationEventHandler.h"

#include <algorithm>

#include "games/dice/DiceEvent.h"

namespace quorva::games::dice {
namespace {
constexpr std::string_view kName = "DiceCalculationEventHandler";
}

void DiceCalculationEventHandler::Handle(const protocol::Event& pushed) {
    const auto both = dealers(pushed, kName);
    const auto wins = both ? value(pushed, protocol::dice::DiceKeys::Wins, kName) : std::nullopt;
    if (!wins) {
        return;
    }
    store(*diceDealerModel, *both);
    auto sorted = shareAll(*wins);
    // Lowest win first, with ties in the server's order: 500, 0, 500 becomes 0, 500, 500. The loop
    // below still walks the unsorted list.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->TotalWin < b->TotalWin; });
    diceWinModel->ListWinItem(std::move(sorted));
    for (const auto& win : *wins) {
        if (isOwn(win.UserKey, *diceUserModel)) {
            // Set before this win is dispatched, so its listeners read the new credit.
            diceUserModel->UpdateCredit(win.UserCredit);
        }
        dispatcher().dispatch(DiceEvent::EVENT_USER_WIN, win);
    }
    diceStateModel->GameState(static_cast<std::int32_t>(DiceStateCode::state_cal));
}

}  // namespace quorva::games::dice
