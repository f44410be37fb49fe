#pragma once

#include <memory>
#include <string_view>

#include "common/context/MediatedView.h"
#include "common/models/SoundModel.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace quorva::lobby {

// The report form: the reasons are the toggles directly below the group,
// each labelled by the text inside it. Report is pressable exactly while a
// reason is on and raises the first active reason's label.
class ReportView : public common::CloneableView<ReportView> {
  public:
    static constexpr std::string_view CLICK_CLOSE_EVENT = "CLICK_CLOSE_EVENT";
    static constexpr std::string_view CLICK_REPORT_EVENT = "CLICK_REPORT_EVENT";

    void remapReferences(const engine::CloneMap& map) override {
        ui::ClassRegistry::global().remapFields(*this, map);
    }

    void InitView();
    void OnReport();

    std::shared_ptr<common::ISoundModel> soundModel;
    engine::Ref<ui::Button> BtnBG;
    engine::Ref<ui::Button> BtnClose;
    engine::Ref<ui::ToggleGroup> toggleGroup;
    engine::Ref<ui::Button> BtnReport;

  private:
    void playClick();
    void follow();
};

}  // namespace quorva::lobby
