/*
 * Applies the result of a normal or a free spin: the reel window, the wins, the spin and a history
 * row. Both handlers decode and check the whole result first, with Outcome reading the part they
 * share, then fill the models and set the state last. Called without a server event, each just
 * sets its state.
 */
#include "games/slots/handlers/events/SlotResultEventHandlers.h"

#include "platform/log/Log.h"

namespace quorva::games::slots {

using protocol::slots::SlotKeys;
namespace wire = protocol::slots;

namespace {

// The window and wins of a result, read and checked together.
struct Outcome {
    // Once dropped() has returned false all four hold values, which the handlers rely on when they
    // dereference them. A result without line wins still needs the key, with an empty list.
    std::optional<wire::ReelVisibleItem> window;
    std::optional<std::vector<wire::WinItem>> lineWins;
    std::optional<wire::WinItem> bonusWin;
    std::optional<wire::WinItem> scatterWin;

    void read(SlotDecode& decode) {
        window = decode(SlotKeys::Window);
        lineWins = decode(SlotKeys::LineWins);
        bonusWin = decode(SlotKeys::BonusWin);
        scatterWin = decode(SlotKeys::ScatterWin);
        if (window) {
            // A sound value gives an empty fault, and rejecting with an empty text leaves the
            // message unmarked. With a sound first win and a bad second one, the first call
            // changes nothing and the second sets the error; later faults do not replace it.
            decode.reject(windowFault(*window));
        }
        if (lineWins) {
            for (const auto& win : *lineWins) {
                decode.reject(winFault(win));
            }
        }
        if (bonusWin) {
            decode.reject(winFault(*bonusWin));
        }
        if (scatterWin) {
            decode.reject(winFault(*scatterWin));
        }
    }
};

}  // namespace

void SlotShowEventHandler::Execute() {
    const auto* pushed = serverEvent();
    if (pushed == nullptr) {
        setState(protocol::SlotStateCode::state_show);
        return;
    }
    log::info("SlotShowEventHandler");
    SlotDecode decode(*pushed, "SlotShowEventHandler");
    // Read ahead of the other keys, so that the case below works even when the rest of the result
    // is absent or unreadable.
    const auto user = decode(SlotKeys::User);
    // A result without a player key: the player item is stored (the credit
    // follows the server), the rest is not applied and the status of the own
    // machine brings the player back.
    if (user && (!user->UserKey || user->UserKey->empty())) {
        log::info("SlotShowEventHandler:: no player key, asking for the status");
        SlotUserModel->UpdateItem(*user);
        dispatcher().dispatch(ioc::keyOf(protocol::SlotOperationCode::Status), std::string());
        return;
    }
    // An absent user also gets here; the failed read is already recorded, so dropped() returns
    // before `*user` is used.
    const auto machine = decode(SlotKeys::Machine);
    const auto spin = decode(SlotKeys::Spin);
    Outcome outcome;
    outcome.read(decode);
    if (decode.dropped()) {
        return;
    }
    SlotUserModel->UpdateItem(*user);
    SlotModel->SetMachineItem(*machine);
    SlotModel->SetSpinItem(*spin);
    SlotVisibleReelModel->UpdateReels(std::make_shared<wire::ReelVisibleItem>(*outcome.window));
    SlotModel->LineWinList(*outcome.lineWins);
    SlotModel->BonusWinItem(*outcome.bonusWin);
    SlotModel->ScatterWinItem(*outcome.scatterWin);
    wire::HistoryItem row;
    row.SlotUserItem = *user;
    row.MachineItem = *machine;
    row.SpinItem = *spin;
    // The wins are moved out of `outcome` here, so the model calls that read them must stay above.
    row.LineWinList = std::move(outcome.lineWins);
    row.BonusWinItem = std::move(outcome.bonusWin);
    row.ScatterWinItem = std::move(outcome.scatterWin);
    SlotHistoryModel->Add(std::move(row));
    setState(protocol::SlotStateCode::state_show);
}

// Differs from the normal result in what it stores: the user and machine go into the history row
// alone, and the player model and the machine item keep their values. The bonus is updated as
// well, and there is no detour for a missing player key.
void SlotBonusShowEventHandler::Execute() {
    const auto* pushed = serverEvent();
    if (pushed == nullptr) {
        setState(protocol::SlotStateCode::state_bonus_show);
        return;
    }
    log::info("SlotBonusShowEventHandler");
    SlotDecode decode(*pushed, "SlotBonusShowEventHandler");
    const auto user = decode(SlotKeys::User);
    const auto machine = decode(SlotKeys::Machine);
    Outcome outcome;
    outcome.read(decode);
    const auto bonus = decode(SlotKeys::Bonus);
    const auto spin = decode(SlotKeys::Spin);
    if (decode.dropped()) {
        return;
    }
    log::info("SlotBonusShowEventHandler:: free spins left " + std::to_string(bonus->FreeSpinLeft) +
              " total " + std::to_string(bonus->TotalAmount));
    SlotVisibleReelModel->UpdateReels(std::make_shared<wire::ReelVisibleItem>(*outcome.window));
    SlotModel->LineWinList(*outcome.lineWins);
    SlotModel->BonusWinItem(*outcome.bonusWin);
    SlotModel->ScatterWinItem(*outcome.scatterWin);
    SlotBonusModel->Update(*bonus);
    SlotModel->SetSpinItem(*spin);
    wire::HistoryItem row;
    row.SlotUserItem = *user;
    row.MachineItem = *machine;
    row.SpinItem = *spin;
    row.LineWinList = std::move(outcome.lineWins);
    row.BonusWinItem = std::move(outcome.bonusWin);
    row.ScatterWinItem = std::move(outcome.scatterWin);
    // Added before the state changes, so the row is there when the new state is acted on.
    SlotHistoryModel->Add(std::move(row));
    setState(protocol::SlotStateCode::state_bonus_show);
}

}  // namespace quorva::games::slots
