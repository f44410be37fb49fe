/*
 * Links one bet box of the modern table with the room's models and events. Registration hands the
 * models to the view, starts it and then subscribes. From there room events redraw the box, while
 * its clicks go through Click, which chooses between a bet step and the buy-in by the player's
 * credit. Several keys are built from the view's diceCode during registration, so that number must
 * be set beforehand and stay the same.
 */
#include "games/dice/layouts/modern/ModernDiceItemMediator.h"

#include <optional>
#include <string>

#include "common/rooms/RoomEvent.h"
#include "games/dice/DiceEvent.h"
#include "games/dice/models/DiceItemModel.h"
#include "games/dice/views/DiceViewKeys.h"
#include "platform/log/Log.h"

namespace quorva::games::dice {

void ModernDiceItemMediator::inject(ioc::Injector& injector) {
    diceItemModel = injector.tryGet<IDiceItemModel>();
    diceUserModel = injector.tryGet<IDiceUserModel>();
    diceWinModel = injector.tryGet<IDiceWinModel>();
    diceBetMoveHistoryModel = injector.tryGet<IDiceBetMoveHistoryModel>();
    roomSoundModel = injector.tryGet<common::ISoundModel>();
}

void ModernDiceItemMediator::onRegister() {
    auto& v = view();
    v.diceUserModel = diceUserModel;
    v.diceWinModel = diceWinModel;
    v.diceBetMoveHistoryModel = diceBetMoveHistoryModel;
    v.diceItemModel = diceItemModel;
    v.roomSoundModel = roomSoundModel;
    // Has to follow the assignments above: init looks up the box's record and the past bets and
    // moves, and with null models it would find neither.
    v.init();

    listen(v.viewDispatcher(), ModernDiceItemView::CLICK_EVENT,
           [this](const std::uint8_t& box) { Click(box); });
    auto& d = dispatcher();
    listen(d, ioc::EventKey(DiceItemModel::BoxEvent(v.diceCode)), [this](const ioc::Event& e) {
        // A payload of another type and an empty pointer are both dropped, since the view needs a
        // record to read.
        const auto* item = e.dataAs<std::shared_ptr<DiceItem>>();
        if (item == nullptr || !*item) {
            return;
        }
        // A box the snapshot did not add takes its record from the first update.
        if (!view().diceItem) {
            view().diceItem = *item;
        }
        view().diceItemUpdate(**item);
    });
    // The box number is part of the key: box 4 listens for the event's name followed by 4, so a
    // notice for another box does not reach it.
    listen(d,
           ioc::EventKey(std::string(DiceEvent::SHOW_CHECK_BETME_VIEW.name()) +
                         std::to_string(v.diceCode)),
           [this] { view().ShowCheckBetMe(); });
    listen(d, DiceEvent::BET_EVENT, [this](const BetItem& bet) { view().OnBet(bet); });
    listen(d, DiceEvent::MOVE_EVENT, [this](const MoveItem& move) { view().OnMove(move); });
    listen(d,
           ioc::EventKey(std::string(DiceEvent::EVENT_CHECK_INTERATABLE_DICE_VIEW.name()) +
                         std::to_string(v.diceCode)),
           [this](const ioc::Event& e) {
               // The test is on the pointer and not on the flag, so a payload of false still gets
               // through and makes the box unclickable.
               if (const auto* on = e.dataAs<bool>()) {
                   view().CheckInteratable(*on);
               } else {
                   log::warning("ModernDiceItemMediator:: a clickable notice without a flag");
               }
           });
    listen(d, DiceViewKeys::STATE_CHANGE,
           [this](const std::int32_t& state) { view().StateChange(state); });
}

void ModernDiceItemMediator::Click(std::uint8_t box) {
    const auto& own = diceUserModel ? diceUserModel->DiceUserItem() : nullptr;
    // No model or no account counts as 0 and so leads to the buy-in, like a spent balance.
    const std::int64_t credit = own ? own->Credit : 0;
    log::info("DiceItemMediator::Clickssss:: " + std::to_string(credit));
    if (credit > 0) {
        dispatcher().dispatch(DiceEvent::ACTION_STEPBET, static_cast<std::int32_t>(box));
    } else {
        // The empty optional asks for the buy-in without naming an amount.
        dispatcher().dispatch(common::RoomEvent::SHOW_BUYIN, std::optional<std::int64_t>());
    }
}

}  // namespace quorva::games::dice
