/*
 * Connects the pick-a-card panel to the room. At registration the view gets its models and draws
 * the cards already open; after that taps travel outward as room events and card model updates
 * travel back in. A tap changes no card here, so the panel moves on only when the model reports an
 * update.
 */
#include "games/slots/views/MobileSlotBonus/MobileSlotBonusCardMediator.h"

#include "games/slots/SlotEvent.h"
#include "platform/log/Log.h"
#include "protocol/slots/SlotCodes.h"

namespace quorva::games::slots {

void MobileSlotBonusCardMediator::inject(ioc::Injector& injector) {
    slotBonusCardModel = injector.tryGet<ISlotBonusCardModel>();
    slotModel = injector.tryGet<ISlotModel>();
    slotUserModel = injector.tryGet<ISlotUserModel>();
    roomSoundModel = injector.tryGet<common::ISoundModel>();
    gameViewModel = injector.tryGet<common::IViewModel>();
}

void MobileSlotBonusCardMediator::onRegister() {
    // The models must be in the view before Init, which reads the card list to restore open cards.
    auto& v = view();
    v.slotBonusCardModel = slotBonusCardModel;
    v.slotModel = slotModel;
    v.roomSoundModel = roomSoundModel;
    v.Init();
    listen(v.viewDispatcher(), MobileSlotBonusCardView::CLICK_CARD_EVENT,
           [this](const protocol::slots::BonusCardItem& card) {
               log::info("MobileSlotBonusCardMediator:: pick " + std::to_string(card.Index));
               dispatcher().dispatch(ioc::keyOf(protocol::SlotOperationCode::BonusChoose), card);
           });
    listen(dispatcher(), ioc::EventKeyView(SlotBonusCardModel::UPDATE),
           [this] { view().BonusCardUpdate(); });
    listen(dispatcher(), SlotEvent::BONUSCARD_DONE_EVENT, [] {});
}

}  // namespace quorva::games::slots
