#pragma once

#include <string_view>

namespace quorva::ioc {
class MediationBinder;
}
namespace quorva::ui {
class ClassRegistry;
}

namespace quorva::account {

// The registration module's screen classes, under the names its templates use.
struct RegisterScreens {
    static constexpr std::string_view PREFIX = "Assets.Quorva.RegisterModule.Views.DefaultView.";

    // Adds the controller and the three forms (once).
    static void AddClasses(ui::ClassRegistry& classes);
    // Pairs each screen with its mediator.
    static void BindMediators(ioc::MediationBinder& binder);
};

}  // namespace quorva::account
