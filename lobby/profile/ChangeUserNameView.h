#pragma once

#include <memory>
#include <string_view>

#include "common/context/MediatedView.h"
#include "common/models/SoundModel.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"

namespace quorva::lobby {

// The user-name form of the sign-in road: Return or the button submits a
// checked name; the server's refusal is shown and the form stays.
class ChangeUserNameView : public common::CloneableView<ChangeUserNameView> {
  public:
    static constexpr std::string_view SUBMIT_CLICK = "submit_click";

    void remapReferences(const engine::CloneMap& map) override {
        ui::ClassRegistry::global().remapFields(*this, map);
    }

    void Init();
    void Submit();
    void ShowError(std::string_view text);
    void onUpdate() override;

    std::shared_ptr<common::ISoundModel> soundModel;
    // The name input; its text is the name.
    engine::Ref<ui::InputField> UserNameText;
    engine::Ref<ui::Text> ErrorText;
    engine::Ref<ui::Button> SubmitButton;
};

}  // namespace quorva::lobby
