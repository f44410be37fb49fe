/*
 * Turns presses on the modern bottom bar and clicks on the bet boxes into bet and move operations.
 * The user model holds the mode, the chosen box and the move's two ends, while _DiceTemple holds
 * the first box of a move being built, or -1 for none. In bet mode a box click bets at once;
 * outside it, two clicks make a move. Operations are dispatched as keys without data, so the model
 * must be filled in before each dispatch. Room events flow the other way and refresh the view's
 * totals and captions.
 */
#include "games/dice/layouts/modern/ModernDiceGroupBottomMediator.h"

#include <optional>

#include "common/rooms/RoomEvent.h"
#include "games/dice/DiceEvent.h"
#include "games/dice/models/DiceDealerModel.h"
#include "games/dice/models/DiceUserModel.h"
#include "games/dice/views/DiceViewKeys.h"
#include "platform/log/Log.h"
#include "protocol/dice/DiceCodes.h"

namespace quorva::games::dice {

using protocol::DiceOperationCode;

// Gives the short caption for a box: 3 becomes "3", Small becomes "small", and anything below 1
// becomes an empty text.
std::string ModernDiceGroupBottomMediator::ConvertBetOn(std::int32_t box) {
    if (box < 1) {
        return "";
    }
    if (box == static_cast<std::int32_t>(DiceCode::Small)) {
        return "small";
    }
    if (box == static_cast<std::int32_t>(DiceCode::Big)) {
        return "big";
    }
    return std::to_string(box);
}

void ModernDiceGroupBottomMediator::inject(ioc::Injector& injector) {
    diceUserModel = injector.tryGet<IDiceUserModel>();
    diceDealerModel = injector.tryGet<IDiceDealerModel>();
    diceStateModel = injector.tryGet<IDiceStateModel>();
    roomSoundModel = injector.tryGet<common::ISoundModel>();
}

void ModernDiceGroupBottomMediator::onRegister() {
    auto& v = view();
    v.diceUserModel = diceUserModel;
    v.roomSoundModel = roomSoundModel;
    auto& d = dispatcher();
    auto& own = v.viewDispatcher();
    listen(d, ioc::EventKeyView(DiceUserModel::UPDATE), [this] {
        const auto& item = diceUserModel ? diceUserModel->DiceUserItem() : nullptr;
        // The balance falls back to 0 when there is no user record.
        view().UpdateMoneyUser(item ? item->Credit : 0);
    });
    listen(d, DiceEvent::ACTION_STEPBET, [this](const std::int32_t& box) { OnClickDice(box); });
    listen(own, ModernDiceGroupBottomView::EVENT_ONCLICK_BTNBET, [this] { CheckBet(); });
    listen(own, ModernDiceGroupBottomView::EVENT_ONCLICK_BTNMOVE, [this] { CheckMove(); });
    listen(own, ModernDiceGroupBottomView::EVENT_ONCLICK_BTNBETPERCEN,
           [this](const std::int32_t& percent) { OnPercen(percent); });
    listen(own, ModernDiceGroupBottomView::CLICK_BUYIN_EVENT, [this] {
        dispatcher().dispatch(common::RoomEvent::SHOW_BUYIN, std::optional<std::int64_t>());
    });
    listen(d, DiceViewKeys::STATE_CHANGE,
           [this](const std::int32_t& state) { view().StateChange(state); });
    // Every player's bets and moves: the totals are the player's own, read
    // again; they ask for nothing, credit or none.
    listen(d, DiceEvent::BET_EVENT, [this] { view().OnBet(); });
    listen(d, DiceEvent::MOVE_EVENT, [this] { view().OnMove(); });
    listen(d, ioc::EventKeyView(DiceDealerModel::PLAYER_DEALER_UPDATE), [this] {
        // The view takes the record by reference, so an update without a dealer record is skipped.
        if (diceDealerModel && diceDealerModel->PlayerDealerItem()) {
            view().UpdatePlayerDealer(*diceDealerModel->PlayerDealerItem());
        }
    });
    v.init();
}

// A move being built ends with its screen: the held box is gone with it.
void ModernDiceGroupBottomMediator::onRemove() {
    if (_DiceTemple > 0) {
        log::info("ModernDiceGroupBottomMediator:: the move from box " +
                  std::to_string(_DiceTemple) + " being built is dropped");
        _DiceTemple = -1;
    }
}

// A missing model or record also counts as no credit. OnPercen and CheckBet rely on this: once it
// returns false, diceUserModel can be dereferenced without another test.
bool ModernDiceGroupBottomMediator::noCredit() const {
    const auto& own = diceUserModel ? diceUserModel->DiceUserItem() : nullptr;
    return !own || own->Credit <= 0;
}

bool ModernDiceGroupBottomMediator::playing() const {
    return diceStateModel &&
           diceStateModel->GameState() == static_cast<std::int32_t>(DiceStateCode::state_play);
}

// The box number is part of the event name, so box 3 uses the base name followed by "3". A
// listener has to build its key in the same way.
void ModernDiceGroupBottomMediator::clickable(std::int32_t box, bool on) {
    dispatcher().dispatch(
        ioc::EventKey(std::string(DiceEvent::EVENT_CHECK_INTERATABLE_DICE_VIEW.name()) +
                      std::to_string(box)),
        on);
}

void ModernDiceGroupBottomMediator::OnPercen(std::int32_t percent) {
    if (noCredit()) {
        dispatcher().dispatch(common::RoomEvent::SHOW_BUYIN, std::optional<std::int64_t>());
        return;
    }
    diceUserModel->BetPercent(percent);
}

// The first press only switches to bet mode and sends nothing. A press already in bet mode repeats
// the bet on the chosen box, provided one is chosen and the state is state_play.
void ModernDiceGroupBottomMediator::CheckBet() {
    if (noCredit()) {
        return;
    }
    auto& u = *diceUserModel;
    if (u.IsBetMode()) {
        if (u.BetOn() >= 1 && playing()) {
            dispatcher().dispatch(ioc::keyOf(DiceOperationCode::Bet));
        }
        return;
    }
    u.IsBetMode(true);
    // Switching to bet mode abandons a half-built move, so its first box must be made clickable
    // again before the number is forgotten.
    if (_DiceTemple > 0) {
        clickable(_DiceTemple, true);
        _DiceTemple = -1;
    }
    view().UpdateTxtbtnBet(u.BetOn() < 1 ? std::string("Bet") : ConvertBetOn(u.BetOn()));
}

// Sends the move stored in the model again. A MoveFrom of 0 means none is stored yet, so the move
// starts as Small to Big and the caption reads "small>big".
void ModernDiceGroupBottomMediator::CheckMove() {
    if (!playing() || !diceUserModel) {
        return;
    }
    auto& u = *diceUserModel;
    if (u.MoveFrom() == 0) {
        u.MoveFrom(static_cast<std::int32_t>(DiceCode::Small));
        u.MoveTo(static_cast<std::int32_t>(DiceCode::Big));
    }
    dispatcher().dispatch(ioc::keyOf(DiceOperationCode::Move));
    view().UpdateTxtbtnMove(ConvertBetOn(u.MoveFrom()) + ">" + ConvertBetOn(u.MoveTo()));
}

void ModernDiceGroupBottomMediator::OnClickDice(std::int32_t box) {
    if (!diceUserModel) {
        return;
    }
    auto& u = *diceUserModel;
    if (u.IsBetMode()) {
        // The box is stored first because the Bet key carries no box of its own.
        u.BetOn(box);
        dispatcher().dispatch(ioc::keyOf(DiceOperationCode::Bet));
        view().UpdateTxtbtnBet(ConvertBetOn(box));
        return;
    }
    // The first click of a move holds the box and disables it. Clicking 2 shows "2>", and clicking
    // 5 next sends the move and shows "2>5".
    if (_DiceTemple == -1) {
        _DiceTemple = box;
        clickable(box, false);
        view().UpdateTxtbtnMove(ConvertBetOn(box) + ">");
        return;
    }
    const std::int32_t held = _DiceTemple;
    u.MoveFrom(held);
    u.MoveTo(box);
    dispatcher().dispatch(ioc::keyOf(DiceOperationCode::Move));
    // The first box is released and the marker reset, so the next click outside bet mode begins a
    // new move.
    clickable(held, true);
    view().UpdateTxtbtnMove(ConvertBetOn(held) + ">" + ConvertBetOn(box));
    _DiceTemple = -1;
}

}  // namespace quorva::games::dice
