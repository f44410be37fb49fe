/*
 * Ties one bet box to the room. Clicks raised on the box's own dispatcher are sent on to the
 * room's dispatcher as a bet, a move or a buy-in request. In the other direction, the update event
 * for this box's number redraws its amount. The box number has to be set before registration,
 * because both the record lookup and the event key are built from it.
 */
#include "games/dice/layouts/desktop/DiceItemMediator.h"

#include <optional>
#include <string>

#include "common/rooms/RoomEvent.h"
#include "games/dice/DiceEvent.h"
#include "games/dice/models/DiceItemModel.h"
#include "platform/log/Log.h"
#include "protocol/dice/DiceCodes.h"

namespace quorva::games::dice {

void DiceItemMediator::inject(ioc::Injector& injector) {
    diceModel = injector.tryGet<IDiceStateModel>();
    diceUserModel = injector.tryGet<IDiceUserModel>();
    diceItemModel = injector.tryGet<IDiceItemModel>();
}

void DiceItemMediator::onRegister() {
    log::info("DiceItemMediator OnRegister");
    auto& v = view();
    v.diceUserModel = diceUserModel;
    v.diceItem = diceItemModel ? diceItemModel->DiceItem(v.DiceCode) : nullptr;
    if (!v.diceItem) {
        log::warning("DiceItemMediator:: no record for box " + std::to_string(v.DiceCode) +
                     "; it shows no amount until its first update");
    }
    auto& own = v.viewDispatcher();
    // The box number is dropped here because the view has already stored it in the user model
    // through BetOn.
    listen(own, DiceItemView::BET_CLICK_EVENT,
           [this] { dispatcher().dispatch(ioc::keyOf(protocol::DiceOperationCode::Bet)); });
    listen(own, DiceItemView::MOVE_CLICK_EVENT,
           [this](const std::uint8_t& box) { dispatcher().dispatch(DiceEvent::ACTION_MOVE, box); });
    listen(own, DiceItemView::BUYIN_CLICK_EVENT, [this] {
        dispatcher().dispatch(common::RoomEvent::SHOW_BUYIN, std::optional<std::int64_t>());
    });
    log::info("DiceItemMediator OnRegister::view.diceItem.Amount " +
              std::to_string(v.diceItem ? v.diceItem->Amount : 0));
    listen(dispatcher(), ioc::EventKey(DiceItemModel::BoxEvent(v.DiceCode)),
           [this](const ioc::Event& e) {
               const auto* item = e.dataAs<std::shared_ptr<DiceItem>>();
               // Both a payload of another type and an empty pointer end here, before the record
               // is read.
               if (item == nullptr || !*item) {
                   return;
               }
               log::info("DiceItemMediator::DiceItemUpdate:: " + std::to_string((*item)->ID));
               if ((*item)->ID == view().DiceCode) {
                   // A box that started without a record adopts the first one that arrives. A
                   // record already held is kept, and the redraw reads its Amount.
                   if (!view().diceItem) {
                       view().diceItem = *item;
                   }
                   view().UpdateView();
               }
           });
    listen(dispatcher(), DiceEvent::STATE_CHANGE, [] {});
    // init draws the amount and takes over the button's click, so the record and the listeners are
    // set up before it.
    v.init();
}

void DiceItemMediator::onRemove() {
    log::info("DiceItemMediator OnRemove");
}

}  // namespace quorva::games::dice
