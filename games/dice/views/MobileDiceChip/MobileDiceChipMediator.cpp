/*
 * Connects the chip view to the table's models and events. The injected models are handed to the
 * view, which draws its opening state from them in Init; after that, events on the context
 * dispatcher drive it. One signal runs the other way: the view's own SHOW_WIN_INFO is passed on to
 * the context.
 */
#include "games/dice/views/MobileDiceChip/MobileDiceChipMediator.h"

#include "games/dice/DiceEvent.h"
#include "games/dice/models/DiceDealerModel.h"
#include "games/dice/models/DiceItemModel.h"
#include "games/dice/views/DiceViewKeys.h"

namespace quorva::games::dice {

// Services are fetched with tryGet and may be absent; the code that uses them tests for null.
void MobileDiceChipMediator::inject(ioc::Injector& injector) {
    diceUserModel = injector.tryGet<IDiceUserModel>();
    diceWinModel = injector.tryGet<IDiceWinModel>();
    diceItemModel = injector.tryGet<IDiceItemModel>();
    betMoveHistory = injector.tryGet<IDiceBetMoveHistoryModel>();
    diceDealerModel = injector.tryGet<IDiceDealerModel>();
    random = injector.tryGet<engine::IRandom>();
}

void MobileDiceChipMediator::onRegister() {
    auto& v = view();
    // The models have to be in place before Init, which reads the box stakes and dealer figures to
    // build the first stacks.
    v.diceUserModel = diceUserModel;
    v.diceWinModel = diceWinModel;
    v.diceItemModel = diceItemModel;
    v.betMoveHistory = betMoveHistory;
    v.diceDealerModel = diceDealerModel;
    v.random = random;
    v.Init();
    listen(v.viewDispatcher(), MobileDiceChipView::SHOW_WIN_INFO,
           [this] { dispatcher().dispatch(DiceEvent::SHOW_WIN_INFO); });
    auto& d = dispatcher();
    listen(d, DiceEvent::BET_EVENT, [this](const BetItem& bet) { view().OnBet(bet); });
    listen(d, DiceEvent::MOVE_EVENT, [this](const MoveItem& move) { view().OnMove(move); });
    listen(d, ioc::EventKeyView(DiceItemModel::UPDATE_CHIP), [this](const ioc::Event& e) {
        // Both the event's payload and the pointer inside it may be empty; either way the stacks
        // stay as they are.
        if (const auto* item = e.dataAs<std::shared_ptr<DiceItem>>(); item && *item) {
            view().StackChipOnPos(**item);
        }
    });
    listen(d, ioc::EventKeyView(DiceDealerModel::PLAYER_DEALER_UPDATE), [this] {
        // A missing model or dealer leaves the last drawn figures standing.
        if (const auto& dealer = diceDealerModel ? diceDealerModel->PlayerDealerItem() : nullptr) {
            view().UpdatePlayerTotalBet(dealer->TotalBetAmount);
            view().UpdatePlayerHold(dealer->SecurityDeposit);
            view().StackChipOnDealer(MobileDiceChipView::PlayerDealer, dealer->Credit, false);
        }
    });
    listen(d, ioc::EventKeyView(DiceDealerModel::SERVER_DEALER_UPDATE), [this] {
        if (const auto& dealer = diceDealerModel ? diceDealerModel->ServerDealerItem() : nullptr) {
            view().UpdateServerTotalBet(dealer->TotalBetAmount);
            view().UpdateServerHold(dealer->SecurityDeposit);
            // The flag makes the server's credit columns grow to the left, while the player's grow
            // to the right.
            view().StackChipOnDealer(MobileDiceChipView::ServerDealer, dealer->Credit, true);
        }
    });
    listen(d, DiceViewKeys::STATE_CHANGE,
           [this](const std::int32_t& state) { view().StateChange(state); });
}

}  // namespace quorva::games::dice
