/*
 * Takes a tournament's state and item from one push and applies both or neither. The state is set
 * first, because the test for the waiting state reads it back from the model.
 */
#include "games/dice/handlers/events/DiceTourDataEventHandler.h"

namespace quorva::games::dice {
namespace {
constexpr std::string_view kName = "DiceTourDataEventHandler";
}

void DiceTourDataEventHandler::Handle(const protocol::Event& pushed) {
    using protocol::dice::DiceKeys;
    const auto state = value(pushed, DiceKeys::TourState, kName);
    auto tour = state ? value(pushed, DiceKeys::TourItem, kName) : std::nullopt;
    if (!tour) {
        return;
    }
    // A code that names no state is kept as the number the server sent.
    if (*state != diceStateModel->GameState()) {
        diceStateModel->GameState(*state);
    }
    // This runs on a repeated push too, even when the state above was not set again.
    if (diceStateModel->GameState() ==
        static_cast<std::int32_t>(DiceStateCode::state_tour_waiting)) {
        diceUserModel->Resets();
        diceUserModel->UpdateCredit(0);
    }
    diceTourModel->UpdateTourItem(std::make_shared<DiceTourItem>(std::move(*tour)));
}

}  // namespace quorva::games::dice
