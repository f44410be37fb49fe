/*
 * Links the user pop-up to the context: user updates and errors go from the dispatcher to the
 * view, and the close press goes the other way.
 */
#include "account/users/views/UserInfoMediator.h"

#include <string>

#include "account/users/UsersEvent.h"
#include "account/users/UsersViewModel.h"
#include "common/context/EventNames.h"
#include "platform/log/Log.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::account {

void UserInfoMediator::onRegister() {
    auto& v = view();
    listen(v.viewDispatcher(), UserInfoView::CLICK_CLOSE_EVENT, [this] {
        log::info("UserInfoMediator::close");
        // The removal needs the prefab's entry from the view model; without one the press is only
        // logged.
        if (const auto* prefab =
                viewModel->PrefabItem(std::string(UsersViewModel::UserInfoPrefab))) {
            dispatcher().dispatch(common::PrefabEvent::REMOVE_ITEM, *prefab);
        }
    });
    listen(dispatcher(), IUserInfoModel::USER_INFO_UPDATE,
           [this](const std::optional<protocol::UserItem>& user) {
               // An update without a user leaves the view as it is.
               if (user) {
                   view().ShowUser(*user);
               }
           });
    listen(dispatcher(), UsersEvent::ERROR_MESSAGE,
           [this](const std::string& text) { view().ShowError(text); });
    v.init();
    log::info("UserInfoMediator:: " + fsm::describe(SM->States().state()));
    // The request goes last, so even a reply dispatched during this call finds the listeners in
    // place and the view set up.
    dispatcher().dispatch(static_cast<std::int32_t>(protocol::ClientOperationCode::UserInfo),
                          userInfoModel->UserKey());
}

}  // namespace quorva::account
