#pragma once

#include <string_view>

namespace quorva::ioc {
class MediationBinder;
}
namespace quorva::ui {
class ClassRegistry;
}

namespace quorva::account {

// The users module's screen classes, under the names its templates use.
struct UsersScreens {
    static constexpr std::string_view PREFIX = "Assets.Quorva.UsersModule.Views.";

    // Adds the pop-up, the users list with its row and the search (once).
    static void AddClasses(ui::ClassRegistry& classes);
    static void BindMediators(ioc::MediationBinder& binder);
};

}  // namespace quorva::account
