/*
 * Applies one pushed bet to the table: dealers and box change for any bettor, account and own bet
 * list only for the player.
 */
#include "games/dice/handlers/events/DiceBetEventHandler.h"

#include "games/dice/DiceEvent.h"

namespace quorva::games::dice {
namespace {
constexpr std::string_view kName = "DiceBetEventHandler";
}

void DiceBetEventHandler::Handle(const protocol::Event& pushed) {
    using protocol::dice::DiceKeys;
    const auto both = dealers(pushed, kName);
    auto bet = both ? value(pushed, DiceKeys::Bet, kName) : std::nullopt;
    const auto bettor = bet ? value(pushed, DiceKeys::User, kName) : std::nullopt;
    // A present bettor implies a decoded bet, so reading BetOn is valid here. Nothing has been
    // stored yet, so a bad box drops the whole event.
    if (!bettor || !isBox(bet->BetOn, kName)) {
        return;
    }
    log::info("DiceBetEventHandler:: " + bettor->UserName.value_or(shortKey(bet->UserKey)) +
              " bets " + std::to_string(bet->Amount) + " on " + std::to_string(bet->BetOn));
    store(*diceDealerModel, *both);
    diceItemModel->Update(bet->BetOn, bet->Amount);
    if (isOwn(bet->UserKey, *diceUserModel)) {
        diceUserModel->UpdateItem(*bettor);
        diceBetMoveHistoryModel->AddBet(std::make_shared<BetItem>(*bet));
    }
    // Sent last, so listeners see the updated models.
    dispatcher().dispatch(DiceEvent::BET_EVENT, *bet);
}

}  // namespace quorva::games::dice
