/*
 * Connects the modern table's frame to the room. Injection collects the models, registration
 * copies them into the view, subscribes to the room's events and to the view's own presses, and
 * finally initialises the view. Room events then flow one way into view methods, while the deal
 * and close presses come back from the view's dispatcher and leave as events on the room's
 * dispatcher. The view must have its models before init, because init draws from them straight
 * away.
 */
#include "games/dice/layouts/modern/ModernDiceGameMediator.h"

#include <optional>
#include <string>

#include "common/context/EventNames.h"
#include "common/rooms/RoomEvent.h"
#include "games/dice/DiceEvent.h"
#include "games/dice/models/DiceDealerModel.h"
#include "games/dice/views/DiceViewKeys.h"
#include "platform/log/Log.h"
#include "protocol/dice/DiceCodes.h"

namespace quorva::games::dice {

// tryGet may leave a pointer null; the handlers and the view test for that and fall back to zero
// credit, a default picture or no sound.
void ModernDiceGameMediator::inject(ioc::Injector& injector) {
    diceUserModel = injector.tryGet<IDiceUserModel>();
    diceDealerModel = injector.tryGet<IDiceDealerModel>();
    diceStateModel = injector.tryGet<IDiceStateModel>();
    diceWinModel = injector.tryGet<IDiceWinModel>();
    diceMessageModel = injector.tryGet<IDiceMessageModel>();
    diceSettingModel = injector.tryGet<IDiceSettingModel>();
    roomSoundModel = injector.tryGet<common::ISoundModel>();
    roomUserListModel = injector.tryGet<common::IRoomUserListModel>();
    roomItem = injector.tryGet<protocol::RoomItem>();
}

void ModernDiceGameMediator::onRegister() {
    log::info("DiceMediator OnRegister");
    auto& v = view();
    v.diceWinModel = diceWinModel;
    v.diceUserModel = diceUserModel;
    v.diceMessageModel = diceMessageModel;
    v.diceDealerModel = diceDealerModel;
    v.diceStateModel = diceStateModel;
    // The view holds its own RoomItem by value, so without a room record it keeps a default one
    // and shows an empty room name.
    if (roomItem) {
        v.RoomItem = *roomItem;
    }
    v.roomSoundModel = roomSoundModel;
    v.roomUserListModel = roomUserListModel;

    auto& own = v.viewDispatcher();
    auto& d = dispatcher();
    listen(own, ModernDiceGameView::EVENT_ONCLICK_DEAL, [this] { OnDeal(); });
    listen(own, ModernDiceGameView::CLICK_CLOSE_EVENT, [this] { OnClose(); });
    // This key carries no payload type, so the handler takes the raw event and checks for a string
    // itself; other data is logged and the action line stays as it was.
    listen(d, ioc::EventKeyView(DiceEvent::SHOW_MESSAGE), [this](const ioc::Event& e) {
        if (const auto* text = e.dataAs<std::string>()) {
            view().ShowMessage(*text);
        } else {
            log::warning("ModernDiceGameMediator:: show_message without a text");
        }
    });
    listen(d, DiceViewKeys::STATE_CHANGE,
           [this](const std::int32_t& state) { view().StateChange(state); });
    // Every player's bets and moves narrate the line, credit or none.
    listen(d, DiceEvent::BET_EVENT, [this](const BetItem& bet) { view().OnBet(bet); });
    listen(d, DiceEvent::MOVE_EVENT, [this](const MoveItem& move) { view().OnMove(move); });
    listen(d, DiceEvent::EVENT_USER_WIN, [this](const WinItem& win) { view().UserWin(win); });
    // Dealer updates are used as a bare signal: the view reads the current record from the dealer
    // model again, so a replaced record is picked up.
    listen(d, ioc::EventKeyView(DiceDealerModel::PLAYER_DEALER_UPDATE),
           [this] { view().UpdatePlayerDealer(); });
    listen(d, ioc::EventKeyView(DiceDealerModel::SERVER_DEALER_UPDATE),
           [this] { view().UpdateQuorvaDealer(); });
    if (diceDealerModel) {
        v.PlayerDealerItem = diceDealerModel->PlayerDealerItem();
        v.ServerDealerItem = diceDealerModel->ServerDealerItem();
    }
    // Runs last, once the models, the dealer records and the listeners are all in place.
    v.init();
}

void ModernDiceGameMediator::onRemove() {
    log::info("DiceMediator OnRemove");
}

void ModernDiceGameMediator::OnDeal() {
    const auto& own = diceUserModel ? diceUserModel->DiceUserItem() : nullptr;
    // A missing user model or record counts as credit 0, which opens the buy-in instead of sending
    // the deal. The empty optional means no amount is given with the request.
    const std::int64_t credit = own ? own->Credit : 0;
    if (credit <= 0) {
        dispatcher().dispatch(common::RoomEvent::SHOW_BUYIN, std::optional<std::int64_t>());
    } else {
        dispatcher().dispatch(ioc::keyOf(protocol::DiceOperationCode::Deal));
    }
    const auto& setting = diceSettingModel ? diceSettingModel->DiceSettingItem() : nullptr;
    if (setting && credit < setting->CreditRequiredToDeal) {
        dispatcher().dispatch(common::RoomEvent::SHOW_BUYIN, std::optional<std::int64_t>());
    }
}

void ModernDiceGameMediator::OnClose() {
    log::info("ModernDiceGameMediator OnClose");
    // Leaving is only requested here; the view is not touched directly.
    dispatcher().dispatch(common::QRContextEvent::DESTROY);
}

}  // namespace quorva::games::dice
