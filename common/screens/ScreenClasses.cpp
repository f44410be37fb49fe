/*
 * Enters the screen components in a class registry under their template names, together with the
 * fields a template can set.
 */
#include "common/screens/ScreenClasses.h"

#include "common/screens/LoadingView.h"
#include "common/screens/ModuleView.h"
#include "common/screens/RotateLoading.h"

namespace quorva::common {

void RegisterScreenClasses(ui::ClassRegistry& registry) {
    // One name stands for the whole set: once LoadingView is found, a repeated call adds none of
    // the three.
    if (registry.find("Assets.Quorva.Common.Views.LoadingView") != nullptr) {
        return;
    }
    registry.add<LoadingView>("Assets.Quorva.Common.Views.LoadingView")
        .ref("indicator", &LoadingView::indicator, ui::Need::Optional)
        .ref("LoadingText", &LoadingView::LoadingText, ui::Need::Optional)
        .ref("PercentText", &LoadingView::PercentText, ui::Need::Optional);
    registry.add<RotateLoading>("Assets.Quorva.Common.Views.RotateLoading")
        .value("count", &RotateLoading::count);
    registry.add<ModuleView>("Assets.Quorva.Common.Views.ModuleView");
}

}  // namespace quorva::common
