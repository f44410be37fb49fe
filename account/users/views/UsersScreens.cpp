/*
 * Describes the module's view classes to the template system and pairs views with their mediators.
 * AddClasses ties each full class name to a C++ type and each field name to a member, so these
 * strings must match the ones in the templates.
 */
#include "account/users/views/UsersScreens.h"

#include <string>

#include "account/users/views/SearchUserMediator.h"
#include "account/users/views/UserCellView.h"
#include "account/users/views/UserInfoMediator.h"
#include "account/users/views/UsersMediator.h"
#include "platform/ioc/MediationBinder.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::account {
namespace {

// Builds the full class name: "UsersView" becomes "Assets.Quorva.UsersModule.Views.UsersView".
std::string named(std::string_view name) {
    return std::string(UsersScreens::PREFIX) + std::string(name);
}

}  // namespace

void UsersScreens::AddClasses(ui::ClassRegistry& r) {
    using ui::Need;
    // The pop-up's class is added first and stands for the whole group: once it is found, an
    // earlier call has been here and nothing is added twice.
    if (r.find(named("DefaultView.UserInfoView")) != nullptr) {
        return;
    }
    using I = UserInfoView;
    // A reference marked Optional may be absent from a template; UserInfoView::init skips such
    // buttons when they are null.
    r.add<I>(named("DefaultView.UserInfoView"))
        .ref("closeButton", &I::closeButton, Need::Required)
        .ref("privateButton", &I::privateButton, Need::Optional)
        .ref("giveButton", &I::giveButton, Need::Optional)
        .ref("sendGiftButton", &I::sendGiftButton, Need::Optional)
        .ref("cover", &I::cover, Need::Required)
        .ref("UserNameText", &I::UserNameText, Need::Required)
        .ref("ErrorMessageText", &I::ErrorMessageText, Need::Required);
    using U = UsersView;
    r.add<U>(named("UsersView"))
        .ref("myScroller", &U::myScroller, Need::Required)
        .ref("userCellViewPrefab", &U::userCellViewPrefab, Need::Required)
        .ref("button", &U::button, Need::Optional);
    using C = UserCellView;
    r.add<C>(named("UserCellView"))
        .ref("button", &C::button, Need::Optional)
        .ref("UserName", &C::UserName, Need::Required)
        .ref("UserStatus", &C::UserStatus, Need::Required)
        .ref("Avatar", &C::Avatar, Need::Optional);
    using S = SearchUserView;
    r.add<S>(named("SearchUserView"))
        .ref("SearchButton", &S::SearchButton, Need::Optional)
        .ref("SearchField", &S::SearchField, Need::Required);
}

// UserCellView has no mediator: UsersView fills each row itself and hears its presses through
// cellClicked.
void UsersScreens::BindMediators(ioc::MediationBinder& m) {
    m.bind<UsersView, UsersMediator>();
    m.bind<UserInfoView, UserInfoMediator>();
    m.bind<SearchUserView, SearchUserMediator>();
}

}  // namespace quorva::account
