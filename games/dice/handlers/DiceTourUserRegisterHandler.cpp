/*
 * Registers the player and, on success, brings both balances up to date from the reply before
 * announcing the result.
 */
#include "games/dice/handlers/DiceTourUserRegisterHandler.h"

#include "games/dice/DiceEvent.h"

namespace quorva::games::dice {
namespace {
constexpr std::string_view kName = "DiceTourUserRegisterHandler";
}

void DiceTourUserRegisterHandler::Execute() {
    using protocol::dice::DiceKeys;
    if (const auto* reply = response()) {
        logReply(kName, *reply);
        if (!ok(*reply)) {
            dispatcher().dispatch(DiceEvent::TOUR_REGISTER_FAIL, debugMessage(*reply));
            return;
        }
        const auto credit = value(*reply, DiceKeys::Credit, kName);
        // Both balances are decoded before either is stored, so the credit cannot change without
        // the bank.
        const auto bank = credit ? value(*reply, DiceKeys::Bank, kName) : std::nullopt;
        if (!bank) {
            return;
        }
        diceUserModel->UpdateCredit(*credit);
        bankModel->UpdateItem(*bank);
        // Dispatched after the updates, so listeners reading the models find the new balances.
        dispatcher().dispatch(DiceEvent::TOUR_REGISTER_SUCCESS, debugMessage(*reply));
        return;
    }
    if (serverEvent() != nullptr) {
        return;
    }
    send(diceRequest(protocol::DiceOperationCode::TourUserRegister).build());
}

}  // namespace quorva::games::dice
