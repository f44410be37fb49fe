/*
 * Connects one bet box to the models and to the table's dispatcher. Registration hands the models
 * to the view, initialises it and then subscribes in both directions: the box's own events become
 * operations, and table events become calls on the view. A bet is checked against the player's
 * credit before anything is sent.
 */
#include "games/dice/views/MobileDiceItem/MobileDiceItemMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "common/rooms/RoomEvent.h"
#include "games/dice/DiceEvent.h"
#include "games/dice/DiceViewModel.h"
#include "games/dice/models/DiceItemModel.h"
#include "games/dice/views/DiceViewKeys.h"
#include "protocol/dice/DiceCodes.h"

namespace quorva::games::dice {

void MobileDiceItemMediator::inject(ioc::Injector& injector) {
    diceItemModel = injector.tryGet<IDiceItemModel>();
    diceUserModel = injector.tryGet<IDiceUserModel>();
    diceWinModel = injector.tryGet<IDiceWinModel>();
    diceBetMoveHistoryModel = injector.tryGet<IDiceBetMoveHistoryModel>();
    roomSoundModel = injector.tryGet<common::ISoundModel>();
    roomItem = injector.tryGet<protocol::RoomItem>();
    bankModel = injector.tryGet<common::IBankModel>();
    diceStateModel = injector.tryGet<IDiceStateModel>();
}

void MobileDiceItemMediator::onRegister() {
    // The models go in before init, which reads the box record and the bet and move history from
    // them.
    auto& v = view();
    v.diceUserModel = diceUserModel;
    v.diceWinModel = diceWinModel;
    v.diceBetMoveHistoryModel = diceBetMoveHistoryModel;
    v.diceItemModel = diceItemModel;
    v.roomSoundModel = roomSoundModel;
    v.diceStateModel = diceStateModel;
    // A box whose code is refused gets no subscriptions at all, so neither touches nor table
    // events reach it through this mediator.
    if (!v.init()) {
        return;
    }
    const std::string code = std::to_string(v.diceCode);
    listen(v.viewDispatcher(), MobileDiceItemView::CLICK_EVENT,
           [this](const std::uint8_t& box) { Click(box); });
    listen(v.viewDispatcher(), MobileDiceItemView::MOVE_EVENT,
           [this] { dispatcher().dispatch(ioc::keyOf(protocol::DiceOperationCode::Move)); });
    auto& d = dispatcher();
    // The key is built from this box's code, so an amount update reaches only the box it concerns.
    // The check on the payload drops events with another type or an empty record.
    listen(d, ioc::EventKey(DiceItemModel::BoxEvent(v.diceCode)), [this](const ioc::Event& e) {
        if (const auto* item = e.dataAs<std::shared_ptr<DiceItem>>(); item && *item) {
            // A box the snapshot did not add takes its record from the first update.
            if (!view().diceItem) {
                view().diceItem = *item;
            }
            view().diceItemUpdate(**item);
        }
    });
    listen(d, DiceEvent::BET_EVENT, [this](const BetItem& bet) { view().OnBet(bet); });
    listen(d, DiceEvent::MOVE_EVENT, [this](const MoveItem& move) { view().OnMove(move); });
    // The code is appended to the event name, so each box can be enabled or disabled separately,
    // for example with a name ending in 4 for box 4.
    listen(d,
           ioc::EventKey(std::string(DiceEvent::EVENT_CHECK_INTERATABLE_DICE_VIEW.name()) + code),
           [this](const ioc::Event& e) {
               if (const auto* on = e.dataAs<bool>()) {
                   view().CheckInteratable(*on);
               }
           });
    listen(d, DiceViewKeys::STATE_CHANGE,
           [this](const std::int32_t& state) { view().StateChange(state); });
}

void MobileDiceItemMediator::Click(std::uint8_t box) {
    const auto& own = diceUserModel ? diceUserModel->DiceUserItem() : nullptr;
    // A missing model or user record counts as zero credit and so leads to the branches below
    // instead of a bet.
    const std::int64_t credit = own ? own->Credit : 0;
    // Positive credit also proves that diceUserModel is present, which is why the next line uses
    // it without a test.
    if (credit > 0) {
        // The chosen box is stored first because the Bet operation is dispatched without data.
        diceUserModel->BetOn(box);
        dispatcher().dispatch(ioc::keyOf(protocol::DiceOperationCode::Bet));
        dispatcher().dispatch(DiceEvent::UPDATA_BUTTON_BET);
    } else if (roomItem && roomItem->RoomMode != 0) {
        dispatcher().dispatch(common::PrefabEvent::ADD,
                              std::string(DiceViewModel::TourUserRegisterPrefab));
    } else {
        dispatcher().dispatch(common::RoomEvent::SHOW_BUYIN, std::optional<std::int64_t>(credit));
    }
}

}  // namespace quorva::games::dice
