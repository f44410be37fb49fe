#pragma once

#include <memory>
#include <string_view>

#include "common/context/MediatedView.h"
#include "common/models/SoundModel.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"

namespace quorva::lobby {

// The password change: the current and the new password, checked here
// before "submit_click" raises them. Tab moves to the field below. Neither
// password is ever logged.
class ChangePasswordView : public common::CloneableView<ChangePasswordView> {
  public:
    static constexpr std::string_view SUBMIT_CLICK = "submit_click";
    static constexpr std::string_view CLOSE_CLICK = "close_click";
    static constexpr std::string_view EMPTY_CURRENT = "Password should not be empty";

    void remapReferences(const engine::CloneMap& map) override {
        ui::ClassRegistry::global().remapFields(*this, map);
    }

    void Init();
    void Submit();
    void onUpdate() override;

    std::shared_ptr<common::ISoundModel> soundModel;
    engine::Ref<ui::InputField> CurrentPasswordInputField;
    engine::Ref<ui::InputField> NewPasswordInputField;
    engine::Ref<ui::Text> ErrorText;
    engine::Ref<ui::Button> SubmitButton;
    engine::Ref<ui::Button> BtnCancel;
    engine::Ref<ui::Button> BtnBG;

  private:
    void playClick();
    void showError(std::string_view text);

    ui::EventSystem* system = nullptr;
};

}  // namespace quorva::lobby
