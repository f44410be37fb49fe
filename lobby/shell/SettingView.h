#pragma once

#include <memory>
#include <string_view>

#include "common/context/MediatedView.h"
#include "common/crosscontext/ISettingModel.h"
#include "common/models/SoundModel.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace quorva::lobby {

// The settings screen: the volume slider (ten times the stored volume), the
// four presentation switches and log-out. Values are set before their
// listeners exist, so opening it writes nothing and plays no click.
class SettingView : public common::CloneableView<SettingView> {
  public:
    static constexpr std::string_view CLOSE_EVENT = "CLOSE_EVENT";
    static constexpr std::string_view CLICK_LOGOUT_EVENT = "CLICK_LOGOUT_EVENT";
    static constexpr float kSliderScale = 10;
    static constexpr float kDotMove = 0.1f;

    void Init();
    // Sets the volume to value itself, undivided.
    void SoundChanged(float value);
    // Move a switch drawing's dot; no setting changes.
    void UpDateChatSwtich(bool isOn);
    void UpdateVibrateSwitch(bool isOn);

    // Each screen runs its own dot moves.
    void onCreate() override { tweener_ = std::make_shared<tween::Tweener>(); }
    void onUpdate() override;

    engine::Ref<ui::Button> BtnBG;
    engine::Ref<ui::Button> BtnClose;
    engine::Ref<ui::Slider> SFXSlider;
    engine::Ref<ui::Toggle> RoomChatToggle;
    engine::Ref<ui::Toggle> GlobalChatToggle;
    engine::Ref<ui::Toggle> MiniGiftToggle;
    engine::Ref<ui::Toggle> FullscreenGiftToggle;
    engine::Ref<ui::Button> Logout;
    engine::Ref<ui::Button> Support;
    engine::Ref<ui::Button> BtnChatSwitch;
    engine::Ref<engine::GameObject> ChatDotObj;
    engine::Ref<engine::GameObject> ChatOnPosObj;
    engine::Ref<engine::GameObject> ChatOffPosObj;
    bool ChatSwitchValue = true;
    engine::Ref<ui::Button> BtnVibrateSwitch;
    engine::Ref<engine::GameObject> VibrateDotObj;
    engine::Ref<engine::GameObject> VibrateOnPosObj;
    engine::Ref<engine::GameObject> VibrateOffPosObj;
    bool VibSwitchValue = true;

    std::shared_ptr<common::ISoundModel> soundModel;
    std::shared_ptr<common::ISettingModel> SettingModel;

  private:
    void click();
    void closeClick();
    void moveDot(engine::GameObject* dot, engine::GameObject* on, engine::GameObject* off,
                 bool isOn);
    void toggle(ui::Toggle* control, bool on, void (common::ISettingModel::*set)(bool));

    std::shared_ptr<tween::Tweener> tweener_ = std::make_shared<tween::Tweener>();
};

}  // namespace quorva::lobby
