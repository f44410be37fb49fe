/*
 * Opens betting from a push that must carry both dealers and the table setting; lacking one, it
 * returns before any model changes. The room id is only logged, so its absence stops nothing.
 */
#include "games/dice/handlers/events/DicePlayEventHandler.h"

namespace quorva::games::dice {
namespace {
constexpr std::string_view kName = "DicePlayEventHandler";
}

void DicePlayEventHandler::Handle(const protocol::Event& pushed) {
    using protocol::dice::DiceKeys;
    const auto both = dealers(pushed, kName);
    const auto setting = both ? value(pushed, DiceKeys::Setting, kName) : std::nullopt;
    if (!setting) {
        return;
    }
    log::info("DicePlayEventHandler:: game " + std::to_string(setting->CurrentGameId) + " room " +
              protocol::dice::read(pushed, DiceKeys::RoomId).value_or(""));
    store(*diceDealerModel, *both);
    diceSettingModel->DiceSettingItem(std::make_shared<DiceSettingItem>(*setting));
    diceMessageModel->Remove_10();
    // The state follows the dealers and the setting, so code reacting to play finds the new
    // records.
    diceStateModel->GameState(static_cast<std::int32_t>(DiceStateCode::state_play));
    gameClockModel->Start();
}

}  // namespace quorva::games::dice
