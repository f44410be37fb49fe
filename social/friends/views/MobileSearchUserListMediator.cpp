/*
 * Feeds the search result list and carries its clicks onward. onRegister gives the view its
 * models, listens for cell clicks and for requests for more data, and redraws the list when the
 * search model reports a change. A clicked user is announced with Friend_User_Info, which the
 * detail card's mediator listens to. Further pages are requested through the state machine, whose
 * state changes also tell the view when to stop waiting.
 */
#include "social/friends/views/MobileSearchUserListMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "platform/log/Log.h"
#include "social/friends/models/FriendViewModel.h"
#include "social/friends/models/SearchUserModel.h"
#include "social/friends/statemachine/FriendStateMachine.h"
#include "social/friends/views/FriendViewEvent.h"

namespace quorva::social {

using V = MobileSearchUserListView;

std::string MobileSearchUserListMediator::state() const {
    return std::string(fsm::enumName(FSM->States().state()));
}

void MobileSearchUserListMediator::onRegister() {
    auto& v = view();
    v.SearchUserModel = SearchUserModel;
    v.soundModel = soundModel;
    v.configModel = configModel;
    v.friendListModel = friendListModel;
    v.mainUserModel = mainUserModel;
    // Null when there is no config model.
    v.ImageConfigItem = configModel ? configModel->ImageConfig() : nullptr;
    listen(v.viewDispatcher(), V::CELL_CLICK_EVENT.key(), [this](const ioc::Event& e) {
        if (const auto* user = e.dataAs<protocol::UserItem>()) {
            log::info("MobileSearchUserListMediator::OnCellClick " + state());
            dispatcher().dispatch(FriendViewEvent::Friend_User_Info, *user);
        }
    });
    listen(v.viewDispatcher(), V::LOAD_MORE_DATA.key(), [this] { OnLoadMore(); });
    // Before "::" the name means the class with the event keys; elsewhere in this method it means
    // the injected member.
    listen(dispatcher(), SearchUserModel::UPDATE.key(), [this] { view().UpdateView(); });
    listen(dispatcher(), SearchUserModel::LOAD_MORE_DATA.key(),
           [this] { view().OnDataSourceLoadMoreFinished(); });
    // A page appends before the machine returns to ready: still waiting then
    // means it was refused, timed out, dropped or empty.
    listen(dispatcher(), FriendStateMachine::STATE_CHANGE.key(), [this] {
        const auto now = FSM->States().state();
        if (now == FriendStates::ready || now == FriendStates::error) {
            view().OnLoadMoreAbandoned();
        }
    });
    log::info("MobileSearchUserListMediator::OnRegister " + state());
    // Runs last, so the models and listeners are ready for anything Init sets off.
    v.Init();
}

void MobileSearchUserListMediator::onRemove() {
    // The results do not outlive the list: the shared model is emptied when the view goes.
    SearchUserModel->Clear();
}

void MobileSearchUserListMediator::OnLoadMore() {
    // Repeats the current search text for the page after the last one loaded: with current_page at
    // 2, page 3 is requested, with kLimit as the page size.
    protocol::SearchItem item;
    item.SearchText = SearchUserModel->KeySearch();
    item.Page = SearchUserModel->Paging().current_page + 1;
    item.Limit = MobileSearchUserView::kLimit;
    dispatcher().dispatch(common::PrefabEvent::ADD,
                          std::string(FriendViewModel::SearchUserDetailPrefab));
    FSM->SearchUser(item);
}

}  // namespace quorva::social
