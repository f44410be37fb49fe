/*
 * Connects the desktop table view to the room through two dispatchers: clicks arrive on the view's
 * own and are sent on to the room's, and room events come back as calls on the view. onRegister
 * hands over the models, adds the listeners and calls init last.
 */
#include "games/dice/layouts/desktop/DiceGameMediator.h"

#include <optional>

#include "common/rooms/RoomEvent.h"
#include "games/dice/DiceEvent.h"
#include "games/dice/models/DiceUserModel.h"
#include "games/dice/views/DiceViewKeys.h"
#include "platform/log/Log.h"
#include "protocol/dice/DiceCodes.h"

namespace quorva::games::dice {

using protocol::DiceOperationCode;

void DiceGameMediator::inject(ioc::Injector& injector) {
    // tryGet allows a model to be absent; the view tests its models before use, so the table can
    // still be drawn without one.
    diceUserModel = injector.tryGet<IDiceUserModel>();
    diceStateModel = injector.tryGet<IDiceStateModel>();
    DiceItemModel = injector.tryGet<IDiceItemModel>();
    dealerModel = injector.tryGet<IDiceDealerModel>();
    messageModel = injector.tryGet<IDiceMessageModel>();
    winItemModel = injector.tryGet<IDiceWinModel>();
}

void DiceGameMediator::onRegister() {
    log::info("DiceMediator OnRegister");
    auto& v = view();
    // init draws from these models at once, so they have to be set before it is called.
    v.messageModel = messageModel;
    v.winItemModel = winItemModel;
    v.diceStateModel = diceStateModel;
    v.diceUserModel = diceUserModel;

    auto& own = v.viewDispatcher();
    auto& d = dispatcher();
    listen(own, DiceGameView::CLICK_DEAL_EVENT,
           [this] { dispatcher().dispatch(ioc::keyOf(DiceOperationCode::Deal)); });
    listen(own, DiceGameView::CLICK_BUYIN_EVENT, [this] {
        // The empty optional asks for the buy-in without naming an amount, while the event still
        // carries its payload type.
        dispatcher().dispatch(common::RoomEvent::SHOW_BUYIN, std::optional<std::int64_t>());
    });
    listen(own, DiceGameView::CLICK_MOVE_EVENT,
           [this] { dispatcher().dispatch(ioc::keyOf(DiceOperationCode::Move)); });
    listen(own, DiceGameView::CLICK_BET_EVENT,
           [this] { dispatcher().dispatch(ioc::keyOf(DiceOperationCode::Bet)); });
    listen(own, DiceGameView::SWITCH_MODE,
           [this] { dispatcher().dispatch(DiceEvent::ACTION_SWITCH_BET_MOVE_MODE); });

    // The first of these two events redraws the credit, the second the labels, the chosen percent
    // and the totals.
    listen(d, ioc::EventKeyView(DiceUserModel::UPDATE), [this] { view().UpdateUserItem(); });
    listen(d, ioc::EventKeyView(DiceUserModel::UPDATE_LOCAL_ITEM),
           [this] { view().UpdateUserLocalItemView(); });
    // The number in the event is used for the log alone; StateChange reads the state from the
    // model.
    listen(d, DiceViewKeys::STATE_CHANGE, [this](const std::int32_t& state) {
        log::info("DiceMediator:: table state " + std::to_string(state));
        view().StateChange();
    });
    listen(d, DiceEvent::BET_EVENT, [this](const BetItem& bet) { view().OnBet(bet); });
    listen(d, DiceEvent::MOVE_EVENT, [this](const MoveItem& move) { view().OnMove(move); });
    listen(d, DiceEvent::EVENT_USER_WIN, [this](const WinItem& win) { view().UserWin(win); });
    // This listener is untyped, so an error with no text payload still arrives and clears the line
    // instead of being missed.
    listen(d, ioc::EventKeyView(DiceEvent::ERROR_MESSAGE.name()), [this](const ioc::Event& e) {
        const auto* text = e.dataAs<std::string>();
        const std::string line = text != nullptr ? *text : std::string();
        log::info("DiceMediator:: error_message " + line);
        view().ErrorMessage(line);
    });
    v.init();
}

void DiceGameMediator::onRemove() {
    log::info("DiceMediator OnRemove");
}

}  // namespace quorva::games::dice
