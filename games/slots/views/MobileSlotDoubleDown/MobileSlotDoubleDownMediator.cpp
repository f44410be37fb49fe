/*
 * Joins the gamble panel to the room's models and events. Registration hands over the models and
 * the character skeleton, listens for presses, then lets the view build itself and catch up with
 * the current state. Later state changes and refusals go straight to the view, and removal
 * silences the dice loop.
 */
#include "games/slots/views/MobileSlotDoubleDown/MobileSlotDoubleDownMediator.h"

#include "games/slots/SlotEvent.h"
#include "games/slots/views/MobileSlotReel/SlotSkeletons.h"
#include "platform/log/Log.h"
#include "protocol/slots/SlotCodes.h"

namespace quorva::games::slots {

void MobileSlotDoubleDownMediator::inject(ioc::Injector& injector) {
    slotDoubleDownModel = injector.tryGet<ISlotDoubleDownModel>();
    slotBonusModel = injector.tryGet<ISlotBonusModel>();
    slotStateModel = injector.tryGet<ISlotStateModel>();
    slotModel = injector.tryGet<ISlotModel>();
    mainUserModel = injector.tryGet<common::IMainUserModel>();
    soundModel = injector.tryGet<common::ISoundModel>();
    spineModel = injector.tryGet<common::ISpineModel>();
    resources = injector.tryGet<engine::Resources>();
    sprites = injector.tryGet<ui::SpriteSource>();
}

void MobileSlotDoubleDownMediator::onRegister() {
    log::info("MobileSlotDoubleDownMediator:: register");
    auto& v = view();
    v.slotDoubleDownModel = slotDoubleDownModel;
    v.slotBonusModel = slotBonusModel;
    v.slotStateModel = slotStateModel;
    v.slotModel = slotModel;
    v.mainUserModel = mainUserModel;
    v.soundModel = soundModel;
    v.resources = resources;
    v.sprites = sprites;
    // Init already starts the character's waiting animation, so the skeleton has to be loaded
    // before it.
    v.skeletonData = LoadSlotSkeleton(spineModel.get(), CHARACTER_SKELETON);
    listen(v.viewDispatcher(), MobileSlotDoubleDownView::DOUBLE_DOWN_CLICK_EVENT,
           [this](const std::int32_t& choice) {
               log::info("MobileSlotDoubleDownMediator:: call " + std::to_string(choice));
               dispatcher().dispatch(ioc::keyOf(protocol::SlotOperationCode::BonusDoubleDown),
                                     choice);
           });
    listen(v.viewDispatcher(), MobileSlotDoubleDownView::BONUS_END_CLICK_EVENT, [this] {
        log::info("MobileSlotDoubleDownMediator:: collect");
        dispatcher().dispatch(ioc::keyOf(protocol::SlotOperationCode::BonusEnd));
    });
    v.Init();
    // Init restores what earlier states left on the panel; this call then plays the current state
    // as if it had just arrived. Without a state model both work with 0.
    v.StateChange(slotStateModel ? slotStateModel->GameState() : 0);
    // The event's number is ignored and the state is read from the model, the same source the view
    // uses to allow presses.
    listen(dispatcher(), SlotEvent::STATE_CHANGE, [this](const std::int32_t&) {
        view().StateChange(slotStateModel ? slotStateModel->GameState() : 0);
    });
    listen(dispatcher(), SlotEvent::DOUBLE_DOWN_FAIL,
           [this](const SlotRefusal&) { view().RequestRefused(); });
}

// The loop is otherwise stopped by the third die's result, which may never reach a panel removed
// in mid-roll.
void MobileSlotDoubleDownMediator::onRemove() {
    if (soundModel) {
        soundModel->StopLoopSound(std::string(common::SoundModel::SOUND_SHAKE_DICE));
    }
}

}  // namespace quorva::games::slots
