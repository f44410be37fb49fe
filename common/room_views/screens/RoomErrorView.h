#pragma once

#include <memory>
#include <string>

#include "common/context/MediatedView.h"
#include "common/models/SoundModel.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace quorva::common {

// The room's error dialog: the error text with OK and the dimmed background,
// both of which close it.
class RoomErrorView : public CloneableView<RoomErrorView> {
  public:
    static constexpr ioc::Key<> CLICK_CLOSE{"click_close"};

    void remapReferences(const engine::CloneMap& map) override;
    void Init();
    // Plays the error sound and shows the text (escaped).
    void ShowErrorMessage(const std::string& text);
    void OnClickClose();

    engine::Ref<ui::Text> ErrorText;
    engine::Ref<ui::Button> BtnOk;
    engine::Ref<ui::Button> BtnBG;
    std::shared_ptr<ISoundModel> roomSoundModel;
};

}  // namespace quorva::common
