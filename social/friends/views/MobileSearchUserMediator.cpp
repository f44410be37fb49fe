/*
 * Links the search box to the state machine, the shared models and the window's prefabs.
 * onRegister gives the view its models, subscribes to its events and then starts it; after that a
 * search runs through OnSearch to the machine, and both ways of leaving search mode end in
 * OnExitSearch. The machine's state changes come back here to lift the view's cover.
 */
#include "social/friends/views/MobileSearchUserMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "platform/log/Log.h"
#include "social/friends/models/FriendViewModel.h"
#include "social/friends/statemachine/FriendStateMachine.h"
#include "social/friends/views/FriendViewEvent.h"

namespace quorva::social {

using V = MobileSearchUserView;
using VM = FriendViewModel;

void MobileSearchUserMediator::onRegister() {
    auto& v = view();
    // The models must be in place before Init, which ends in ExitSearchMode and there clears the
    // search model.
    v.SearchUserModel = SearchUserModel;
    v.soundModel = soundModel;
    v.friendListModel = friendListModel;
    listen(v.viewDispatcher(), V::CLICK_SEARCH_EVENT.key(), [this](const ioc::Event& e) {
        if (const auto* item = e.dataAs<protocol::SearchItem>()) {
            OnSearch(*item);
        }
    });
    listen(v.viewDispatcher(), V::EXIT_SEARCH_EVENT.key(), [this] { OnExitSearch(); });
    listen(dispatcher(), FriendViewEvent::EXIT_SEARCH_MODE.key(), [this] { OnExitSearch(); });
    listen(v.viewDispatcher(), V::SHOW_MESSAGE_EVENT.key(), [this](const ioc::Event& e) {
        if (const auto* text = e.dataAs<std::string>()) {
            dispatcher().dispatch(common::MessageEvent::QUICK_MESSAGE, *text);
        }
    });
    listen(dispatcher(), FriendStateMachine::STATE_CHANGE.key(), [this] {
        if (FSM->States().state() == FriendStates::ready) {
            view().HideCover();
        }
    });
    v.Init();
    // This has to follow Init, which empties the field. The forwarded name is just filled in; no
    // search is sent from here.
    if (const auto& forwarded = forwardUserModel->UserItem()) {
        if (auto* field = v.SearchField.get()) {
            field->setText(forwarded->UserName.value_or(""));
        }
    }
    log::info("MobileSearchUserMediator::OnRegister " +
              std::string(fsm::enumName(FSM->States().state())));
}

void MobileSearchUserMediator::onRemove() {
    // The view refuses a text equal to the stored one, so emptying it lets the next view send the
    // same search again.
    SearchUserModel->KeySearch("");
}

void MobileSearchUserMediator::OnSearch(const protocol::SearchItem& item) {
    // The setters are called just when there is something to clear.
    if (forwardUserModel->UserItem()) {
        forwardUserModel->UserItem(std::nullopt);
    }
    if (currentFriendModel->FriendItem()) {
        currentFriendModel->FriendItem(nullptr);
    }
    log::info("MobileSearchUserMediator::OnSearch " + item.SearchText.value_or(""));
    const auto add = [this](std::string_view name) {
        dispatcher().dispatch(common::PrefabEvent::ADD, std::string(name));
    };
    const auto remove = [this](std::string_view name) {
        dispatcher().dispatch(common::PrefabEvent::REMOVE, std::string(name));
    };
    add(VM::SearchUserDetailPrefab);
    remove(VM::FriendDetailPrefab);
    remove(VM::FriendChatPrefab);
    remove(VM::FriendControlBarPrefab);
    // The machine is asked last, after the old selection is cleared and the prefab changes are
    // dispatched.
    FSM->SearchUser(item);
}

void MobileSearchUserMediator::OnExitSearch() {
    if (forwardUserModel->UserItem()) {
        forwardUserModel->UserItem(std::nullopt);
    }
    SearchUserModel->KeySearch("");
    dispatcher().dispatch(common::PrefabEvent::REMOVE, std::string(VM::SearchUserDetailPrefab));
    // ExitSearchMode resets the view without dispatching EXIT_SEARCH_EVENT, so this call does not
    // lead back here.
    view().ExitSearchMode();
}

}  // namespace quorva::social
