/*
 * Closes a round's draw. The three dice are decoded and checked before anything changes; then
 * result messages and a history row are added, and the state moves on last.
 */
#include "games/dice/handlers/events/DiceDrawDoneEventHandler.h"

#include "games/dice/models/DiceActivityItemData.h"

namespace quorva::games::dice {
namespace {
constexpr std::string_view kName = "DiceDrawDoneEventHandler";
}

void DiceDrawDoneEventHandler::Handle(const protocol::Event& pushed) {
    using protocol::dice::DiceKeys;
    const auto d1 = value(pushed, DiceKeys::Die1, kName);
    const auto d2 = d1 ? value(pushed, DiceKeys::Die2, kName) : std::nullopt;
    const auto d3 = d2 ? value(pushed, DiceKeys::Die3, kName) : std::nullopt;
    // The tests run left to right: a present third die proves the first two were decoded, so their
    // faces can be read.
    if (!d3 || !isFace(d1->WhichDice, kName) || !isFace(d2->WhichDice, kName) ||
        !isFace(d3->WhichDice, kName)) {
        return;
    }
    // The rows need the game id held in the setting. Without one they are skipped, but the state
    // below still advances.
    if (const auto& setting = diceSettingModel->DiceSettingItem()) {
        std::vector<std::uint8_t> faces;
        // Message faces come from the win model, at most three of them, while the history row
        // takes its dice from this event.
        for (const auto code : diceWinModel->ListWinDiceCode()) {
            if (faces.size() < 3) {
                faces.push_back(static_cast<std::uint8_t>(code));
            }
        }
        const auto game = setting->CurrentGameId;
        diceMessageModel->AddAll(DiceActivityItemData(game, faces));
        auto row = std::make_shared<HistoryItem>();
        row->GameId = game;
        row->Win1 = static_cast<std::uint8_t>(d1->WhichDice);
        row->Win2 = static_cast<std::uint8_t>(d2->WhichDice);
        row->Win3 = static_cast<std::uint8_t>(d3->WhichDice);
        diceHistoryModel->Add(std::move(row));
        // A player in the game also gets the result in their own list.
        if (diceUserModel->IsOnGame()) {
            diceMessageModel->AddMy(DiceActivityItemData(game, faces));
        }
    } else {
        log::info("DiceDrawDoneEventHandler:: no table setting yet; no result rows");
    }
    diceStateModel->GameState(static_cast<std::int32_t>(DiceStateCode::state_draw_done));
}

}  // namespace quorva::games::dice
