/*
 * Links the settings controls to the sound and setting models, and reports closing and logging out
 * as view events for the mediator. Init() needs both models set beforehand and runs once: it shows
 * the stored values, then adds listeners without removing earlier ones. The switch dots are
 * separate; they start tweens that onUpdate() carries forward with the scene's frame time.
 */
#include "lobby/shell/SettingView.h"

#include <string>

#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/tween/NodeTweens.h"

namespace quorva::lobby {

void SettingView::click() {
    if (soundModel) {
        soundModel->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
    }
}

void SettingView::closeClick() {
    click();
    viewDispatcher().dispatch(CLOSE_EVENT);
}

// The parameter type picks the setter from overloads that share the getter's name. Without a model
// the toggle still clicks but stores nothing.
void SettingView::toggle(ui::Toggle* control, bool on, void (common::ISettingModel::*set)(bool)) {
    if (control == nullptr) {
        return;
    }
    control->setIsOnWithoutNotify(on);
    control->onValueChanged.add([this, set](bool value) {
        click();
        if (SettingModel) {
            (SettingModel.get()->*set)(value);
        }
    });
}

void SettingView::Init() {
    for (auto* b : {BtnBG.get(), BtnClose.get()}) {
        if (b != nullptr) {
            b->onClick.add([this] { closeClick(); });
        }
    }
    if (auto* s = SFXSlider.get()) {
        // A stored volume of 0.5 shows as 5; sliding to 7 stores 0.7. Without a sound model it
        // starts at 0.
        s->setValueWithoutNotify((soundModel ? soundModel->Volume() : 0.0f) * kSliderScale);
        s->onValueChanged().add([this](float value) {
            if (soundModel) {
                soundModel->Volume(value / kSliderScale);
            }
            // Comes after the store, so the click is requested at the new volume.
            click();
        });
    }
    using M = common::ISettingModel;
    const auto* model = SettingModel.get();
    toggle(RoomChatToggle.get(), model != nullptr && model->IsRoomChat(), &M::IsRoomChat);
    toggle(GlobalChatToggle.get(), model != nullptr && model->IsGlobalChat(), &M::IsGlobalChat);
    toggle(MiniGiftToggle.get(), model != nullptr && model->IsMiniGift(), &M::IsMiniGift);
    toggle(FullscreenGiftToggle.get(), model != nullptr && model->IsFullscreenGift(),
           &M::IsFullscreenGift);
    if (auto* b = Logout.get()) {
        b->onClick.add([this] {
            click();
            viewDispatcher().dispatch(CLICK_LOGOUT_EVENT);
        });
    }
}

void SettingView::SoundChanged(float value) {
    log::info("value: " + std::to_string(value));
    if (soundModel) {
        soundModel->Volume(value);
    }
}

void SettingView::moveDot(engine::GameObject* dot, engine::GameObject* on, engine::GameObject* off,
                          bool isOn) {
    engine::GameObject* to = isOn ? on : off;
    if (dot == nullptr || to == nullptr) {
        return;
    }
    // Finishes a move still running on this dot, so only the new one drives it.
    tweener_->complete(dot);
    tween::moveWorld(*tweener_, *dot, to->position(), kDotMove);
}

void SettingView::UpDateChatSwtich(bool isOn) {
    moveDot(ChatDotObj.get(), ChatOnPosObj.get(), ChatOffPosObj.get(), isOn);
}

void SettingView::UpdateVibrateSwitch(bool isOn) {
    moveDot(VibrateDotObj.get(), VibrateOnPosObj.get(), VibrateOffPosObj.get(), isOn);
}

void SettingView::onUpdate() {
    if (auto* s = scene()) {
        tweener_->update(s->clock().deltaTime());
    }
}

}  // namespace quorva::lobby
