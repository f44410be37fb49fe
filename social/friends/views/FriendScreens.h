#pragma once

#include <string_view>

namespace quorva::ioc {
class MediationBinder;
}
namespace quorva::ui {
class ClassRegistry;
}

namespace quorva::social {

// The friends module's screen classes, under the names its templates use,
// and their mediations (the desktop stubs get none).
struct FriendScreens {
    static constexpr std::string_view PREFIX = "Assets.Quorva.FriendModule.Views.MobileView.";

    static void AddClasses(ui::ClassRegistry& classes);
    static void BindMediators(ioc::MediationBinder& binder);
};

}  // namespace quorva::social
