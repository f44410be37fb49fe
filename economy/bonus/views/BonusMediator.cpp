/*
 * Turns the wheel's clicks into state machine triggers and the machine's state changes back into
 * wheel movement. Clicks arrive on the view's dispatcher, state changes and timer updates on the
 * mediator's own. A success or error state tells the view where to stop, and once the wheel has
 * come to rest its completion event fires the trigger for waiting.
 */
#include "economy/bonus/views/BonusMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "common/views/ViewModel.h"
#include "economy/bonus/BonusStateMachine.h"
#include "economy/bonus/BonusViewModel.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/log/Log.h"

namespace quorva::economy {

using S = BonusStates;
using T = BonusTrigger;

// The models fetched with tryGet may be absent, so soundModel is tested before each use here and
// in the view.
void BonusMediator::inject(ioc::Injector& injector) {
    BSM = injector.get<IBonusStateMachine>();
    bonusModel = injector.get<IBonusModel>();
    timerModel = injector.get<ITimerBonusModel>();
    soundModel = injector.tryGet<common::ISoundModel>();
    assetBundleModel = injector.tryGet<common::IAssetBundleModel>();
    bankModel = injector.get<common::IBankModel>();
    sprites = injector.tryGet<ui::SpriteSource>();
}

void BonusMediator::click() {
    if (soundModel) {
        soundModel->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
    }
}

// The models go into the view first because Init builds the wheel from them and reads the state at
// once.
void BonusMediator::onRegister() {
    auto& v = view();
    v.BSM = BSM;
    v.bonusModel = bonusModel;
    v.timerModel = timerModel;
    v.soundModel = soundModel;
    v.assetBundleModel = assetBundleModel;
    v.bankModel = bankModel;
    v.sprites = sprites;
    auto& on = v.viewDispatcher();
    listen(on, BonusView::CLICK_CLOSE_EVENT, [this] {
        click();
        BSM->StateFire(T::state_bonus_waiting);
        dispatcher().dispatch(common::PrefabEvent::REMOVE,
                              std::string(BonusViewModel::BonusPrefab));
    });
    listen(on, BonusView::CLICK_SPIN_EVENT, [this] { BSM->StateFire(T::state_spin_waiting); });
    listen(on, BonusView::CLICK_QUICK_SPIN_EVENT, [this] { quickSpin(); });
    listen(on, BonusView::SPIN_COMPLETED, [this] { BSM->StateFire(T::state_bonus_waiting); });
    listen(on, "quick_message", [this](const ioc::Event& e) {
        const auto text = e.text();
        dispatcher().dispatch(common::MessageEvent::QUICK_MESSAGE,
                              text ? std::string(*text) : std::string());
    });
    listen(dispatcher(), ITimerBonusModel::UPDATE, [this] { view().UpdateView(); });
    listen(dispatcher(), BonusStateMachine::STATE_CHANGE, [this](const ioc::Event& e) {
        if (const auto* state = e.dataAs<BonusStates>()) {
            stateChanged(*state);
        }
    });
    v.Init();
}

void BonusMediator::onRemove() {
    if (soundModel) {
        soundModel->StopLoopSound("slot_spin_start");
    }
}

// Nothing fires if the balance check refuses. Otherwise the timer is stopped first and the machine
// passes through ready, so the last trigger is the same one a free spin fires.
void BonusMediator::quickSpin() {
    if (!view().CheckCoinGem()) {
        return;
    }
    timerModel->QuickStop();
    BSM->StateFire(T::state_bonus_ready);
    BSM->StateFire(T::state_spin_waiting);
}

void BonusMediator::stateChanged(BonusStates state) {
    auto& v = view();
    v.UpdateView();
    switch (state) {
        case S::bonus_spin_success:
            v.StopSpin(bonusModel->GetWinIndex());
            dispatcher().dispatch(common::PrefabEvent::REMOVE,
                                  std::string(common::GameViewModel::WaitingPrefab));
            break;
        // The wheel still has to come to rest, here on the first segment. FakeRotate cleared the
        // previous result, so no win is presented.
        case S::bonus_spin_error:
            v.StopSpin(0);
            break;
        // Waiting lands here too, so the button stays hidden after a spin until RotateWheel has
        // rebuilt the wheel and shows it again.
        default:
            v.UpdateButtonQuickSpin(false);
            break;
    }
}

}  // namespace quorva::economy
