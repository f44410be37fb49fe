/*
 * Copies the pushed table state into the models and raises Event_Game_Info once everything is
 * stored. Both change checks compare the push with the stored values, so they must run before
 * those are overwritten.
 */
#include "games/texas/handlers/events/TexasHoldemGameInfoEventHandler.h"

#include "games/texas/models/RaiseLimits.h"
#include "games/texas/views/TexasHoldemViewEvent.h"
#include "protocol/texas/TexasTableItems.h"

namespace quorva::games::texas {

void TexasHoldemGameInfoEventHandler::Handle(const protocol::Event& pushed) {
    log::info("TexasHoldemGameInfoEventHandler");
    const auto info = payload<protocol::texas::TexasGameInfo>(
        pushed, protocol::texas::TexasParameterKey::GameInfo, name());
    if (!info) {
        return;
    }
    ManagerPlayer->CurrentPlayer(info->CurrentPlaying.value_or(""));
    ManagerPlayer->ResetIsBet();
    // Repeated pushes within one state leave the street's figures alone.
    if (info->TableState != TableModel->TableState()) {
        startStreet(*TableModel, info->TableState);
    }
    TableModel->CenterCards(info->CenterCards);
    TableModel->TableState(info->TableState);
    log::info("TexasHoldemGameInfoEventHandler:: " + std::to_string(info->TableState));
    // An absent list counts as no pots.
    const std::vector<std::int64_t> none;
    // Read before the new pots replace it: {100} followed by {100, 40} sets IsGatherChip, {100}
    // twice clears it.
    const auto stored = TableModel->ChipPots();
    TableModel->IsGatherChip(stored.value_or(none) != info->ChipPots.value_or(none));
    TableModel->ChipPots(info->ChipPots);
    dispatcher().dispatch(TexasHoldemViewEvent::Event_Game_Info);
}

}  // namespace quorva::games::texas
