#pragma once

#include <string_view>

namespace quorva::ioc {
class MediationBinder;
}
namespace quorva::ui {
class ClassRegistry;
}

namespace quorva::account {

// The avatar upload module's screen classes, under the names its templates use.
struct UploaderScreens {
    static constexpr std::string_view PREFIX = "Assets.Quorva.UploaderModule.Views.DefaultView.";

    static void AddClasses(ui::ClassRegistry& classes);
    static void BindMediators(ioc::MediationBinder& binder);
};

}  // namespace quorva::account
