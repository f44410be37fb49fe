/*
 * Connects the bottom strip to the dice table. Taps arrive on the view's own dispatcher, are
 * checked against the table's state, and leave on the shared dispatcher as bet, move or buy-in
 * requests. In the other direction, table events on the shared dispatcher refresh the strip's
 * labels, totals and balance. The user model carries the chosen boxes and the percentage between
 * the two, so it is written before a request goes out.
 */
#include "games/dice/views/MobileDiceGroupBottom/MobileDiceGroupBottomMediator.h"

#include "common/context/EventNames.h"
#include "common/rooms/RoomEvent.h"
#include "games/dice/DiceEvent.h"
#include "games/dice/DiceViewModel.h"
#include "games/dice/models/DiceDealerModel.h"
#include "games/dice/models/DiceUserModel.h"
#include "games/dice/views/DiceViewKeys.h"
#include "platform/engine/Random.h"
#include "platform/log/Log.h"
#include "protocol/dice/DiceCodes.h"

namespace quorva::games::dice {

using protocol::DiceOperationCode;

void MobileDiceGroupBottomMediator::inject(ioc::Injector& injector) {
    diceUserModel = injector.tryGet<IDiceUserModel>();
    diceDealerModel = injector.tryGet<IDiceDealerModel>();
    diceStateModel = injector.tryGet<IDiceStateModel>();
    roomSoundModel = injector.tryGet<common::ISoundModel>();
    roomItem = injector.tryGet<protocol::RoomItem>();
    bankModel = injector.tryGet<common::IBankModel>();
    random = injector.tryGet<engine::IRandom>();
    // CheckBet uses the source without a null check, so this fallback has to be in place before
    // any tap is handled.
    if (!random) {
        random = std::make_shared<engine::Random>();
    }
}

void MobileDiceGroupBottomMediator::onRegister() {
    auto& v = view();
    v.diceUserModel = diceUserModel;
    v.roomSoundModel = roomSoundModel;
    if (roomItem) {
        v.roomItem = *roomItem;
    }
    v.diceDealerModel = diceDealerModel;
    v.bankModel = bankModel;
    // The view reads its models inside init, so they are assigned above, and listening starts only
    // afterwards.
    v.init();

    auto& own = v.viewDispatcher();
    listen(own, MobileDiceGroupBottomView::EVENT_ONCLICK_BTNBET, [this] { CheckBet(); });
    listen(own, MobileDiceGroupBottomView::EVENT_ONCLICK_BTNMOVE, [this] { CheckMove(); });
    listen(own, MobileDiceGroupBottomView::EVENT_ONCLICK_BTNBETPERCEN,
           [this](const std::int32_t& percent) {
               if (diceUserModel) {
                   diceUserModel->BetPercent(percent);
               }
           });
    listen(own, MobileDiceGroupBottomView::CLICK_BUYIN_EVENT, [this] { CheckShowBuyin(); });

    auto& d = dispatcher();
    listen(d, ioc::EventKeyView(DiceUserModel::UPDATE), [this] {
        const auto& item = diceUserModel ? diceUserModel->DiceUserItem() : nullptr;
        log::info("MobileDiceGroupBottomMediator:: credit " +
                  std::to_string(item ? item->Credit : 0));
        view().UpdateMoneyUser(item ? item->Credit : 0);
    });
    listen(d, ioc::EventKeyView(DiceDealerModel::PLAYER_DEALER_UPDATE), [this] {
        view().UpdatePlayerDealer(diceDealerModel ? diceDealerModel->PlayerDealerItem() : nullptr);
    });
    listen(d, DiceEvent::BET_EVENT, [this] { view().OnBet(); });
    listen(d, DiceEvent::MOVE_EVENT, [this] { view().OnMove(); });
    // CheckBet dispatches this same key, so a box it has just picked at random shows on the button
    // at once. The move key below works the same way.
    listen(d, ioc::keyOf(DiceOperationCode::Bet), [this] { view().UpdateBtnBet(); });
    listen(d, ioc::keyOf(DiceOperationCode::Move), [this] { view().UpdateBtnMove(); });
    listen(d, DiceViewKeys::STATE_CHANGE,
           [this](const std::int32_t& state) { view().StateChange(state); });
}

// Without a state model betting counts as closed.
bool MobileDiceGroupBottomMediator::betting() const {
    return diceStateModel &&
           diceStateModel->GameState() == static_cast<std::int32_t>(DiceStateCode::state_play);
}

void MobileDiceGroupBottomMediator::CheckBet() {
    if (!betting() || !diceUserModel) {
        return;
    }
    // Zero means that no box is chosen. The pick is stored before the dispatch, because the
    // request itself carries no box, and it stays in the model for the next bet.
    if (diceUserModel->BetOn() == 0) {
        diceUserModel->BetOn(random->range(1, 9));
    }
    dispatcher().dispatch(ioc::keyOf(DiceOperationCode::Bet));
}

void MobileDiceGroupBottomMediator::CheckMove() {
    if (!betting() || !diceUserModel) {
        return;
    }
    // Each end is filled in only if it is unset, so a source the player has chosen is kept while a
    // missing target gets its default.
    if (diceUserModel->MoveFrom() == 0) {
        diceUserModel->MoveFrom(static_cast<std::int32_t>(DiceCode::Small));
    }
    if (diceUserModel->MoveTo() == 0) {
        diceUserModel->MoveTo(static_cast<std::int32_t>(DiceCode::Big));
    }
    dispatcher().dispatch(ioc::keyOf(DiceOperationCode::Move));
}

void MobileDiceGroupBottomMediator::CheckShowBuyin() {
    // Any room mode other than 0 opens the registration screen in place of the buy-in.
    if (roomItem && roomItem->RoomMode != 0) {
        dispatcher().dispatch(common::PrefabEvent::ADD,
                              std::string(DiceViewModel::TourUserRegisterPrefab));
        return;
    }
    const auto& item = diceUserModel ? diceUserModel->DiceUserItem() : nullptr;
    // The buy-in is told the current credit, or 0 when there is no user item.
    dispatcher().dispatch(common::RoomEvent::SHOW_BUYIN,
                          std::optional<std::int64_t>(item ? item->Credit : 0));
}

}  // namespace quorva::games::dice
