/*
 * Feeds the users list view from the user model. The view gets the list before Init makes it the
 * scroller's data source, so the first rows can already come from it.
 */
#include "account/users/views/UsersMediator.h"

#include "platform/log/Log.h"

namespace quorva::account {

void UsersMediator::onRegister() {
    log::info("UsersMediator OnRegister");
    auto& v = view();
    v.Users = userModel->Users();
    listen(v.viewDispatcher(), UsersView::CLICK_EVENT, [this](const protocol::UserItem& user) {
        if (auto* prefabs = viewModel->Prefabs()) {
            for (const auto& prefab : *prefabs) {
                log::info("UsersMediator:: " + prefab.Name.value_or("") + " " +
                          prefab.Url.value_or(""));
            }
        }
        log::info("UsersMediator::click::" + user.UserName.value_or(""));
    });
    listen(v.viewDispatcher(), UsersView::CLICK_CLOSE_EVENT, [] {});
    listen(dispatcher(), IUserModel::USER_LIST_UPDATE, [this](const ioc::Event&) {
        log::info("UsersMediator modelUpdate");
        // The pointer is fetched again before the reload because the view would otherwise keep
        // showing the old list if the model now holds another one.
        view().Users = userModel->Users();
        view().Reload();
    });
    v.Init();
}

}  // namespace quorva::account
