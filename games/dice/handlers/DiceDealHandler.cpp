/*
 * Asks the server for the deal after checking the player's credit against the table setting, and
 * files a refusal in the player's own activity list. Both paths depend on the setting model, which
 * may still be empty.
 */
#include "games/dice/handlers/DiceDealHandler.h"

#include "platform/ui/RichText.h"

namespace quorva::games::dice {
namespace {
constexpr std::string_view kName = "DiceDealHandler";
constexpr std::int16_t kDealRefused = 1;
}  // namespace

void DiceDealHandler::Execute() {
    const auto& setting = diceSettingModel->DiceSettingItem();
    if (const auto* reply = response()) {
        logReply(kName, *reply);
        // The notice is filed under the current game's id, so without a setting it is only logged.
        // Its text is escaped so that markup characters in it show as plain text.
        if (reply->ReturnCode() == kDealRefused && setting) {
            diceMessageModel->AddMy(DiceActivityItemData(setting->CurrentGameId,
                                                         ui::escapeRichText(debugMessage(*reply))));
        }
        return;
    }
    if (serverEvent() != nullptr) {
        return;
    }
    if (!setting) {
        log::info("DiceDealHandler:: no table setting yet");
        return;
    }
    const auto credit = diceUserModel->DiceUserItem()->Credit;
    // The second test counts when the requirement is 0: a credit of 0 passes the first comparison
    // but is still stopped.
    if (credit < setting->CreditRequiredToDeal || credit <= 0) {
        log::info("DiceDealHandler:: credit below the dealer's requirement");
        return;
    }
    send(diceRequest(protocol::DiceOperationCode::Deal).build());
}

}  // namespace quorva::games::dice
