#pragma once

#include <string>
#include <string_view>

#include "common/context/MediatedView.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ProgressIndicator.h"

namespace quorva::common {

// The module loading screen: an optional progress indicator, the "Loading"
// label with its cycling dots and the percentage label.
class LoadingView : public CloneableView<LoadingView> {
  public:
    static constexpr std::string_view CLICK_EVENT = "CLICK_EVENT";

    LoadingView() = default;

    // Restarts the dots routine and shows progress 0.
    void Init();
    // The indicator moves to value; the percentage shows value x 100
    // rounded to a whole number, halves to the even neighbour.
    void UpdateProgress(float value);

    static std::string FormatPercent(float value);

    // By hand: screens made in code (not from a registered class) remap too.
    void remapReferences(const engine::CloneMap& map) override;

    engine::Ref<ui::ProgressIndicator> indicator;
    engine::Ref<ui::Text> LoadingText;
    engine::Ref<ui::Text> PercentText;

  private:
    engine::Routine dots();

    engine::NotCopied<engine::RoutineHandle> dotsRoutine_;
};

}  // namespace quorva::common
