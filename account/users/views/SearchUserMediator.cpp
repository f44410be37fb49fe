/*
 * Passes a search from the view on to the context's dispatcher, unchanged, under the SearchUser
 * operation code.
 */
#include "account/users/views/SearchUserMediator.h"

#include "platform/log/Log.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::account {

void SearchUserMediator::onRegister() {
    listen(view().viewDispatcher(), SearchUserView::CLICK_SEARCH_EVENT,
           [this](const protocol::SearchItem& item) {
               log::info("SearchUserMediator::OnSearchUser:: " + item.SearchText.value_or(""));
               dispatcher().dispatch(
                   static_cast<std::int32_t>(protocol::ClientOperationCode::SearchUser), item);
           });
    // Init comes after listen, so the button is connected only once its event has a listener.
    view().Init();
    log::info("SearchUserMediator:: " + fsm::describe(SM->States().state()));
}

}  // namespace quorva::account
