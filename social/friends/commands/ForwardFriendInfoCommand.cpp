/*
 * Requests two screens by event, then stores the user that came with the command's own event. The
 * two dispatches carry only prefab names; the user travels through ForwardUserModel.
 */
#include "social/friends/commands/ForwardFriendInfoCommand.h"

#include <string>

#include "common/context/EventNames.h"
#include "platform/ioc/EventDispatcher.h"
#include "social/friends/models/FriendViewModel.h"

namespace quorva::social {

void ForwardFriendInfoCommand::execute() {
    dispatcher().dispatch(common::PrefabEvent::ADD, std::string(FriendViewModel::FriendPrefab));
    dispatcher().dispatch(common::PrefabEvent::ADD,
                          std::string(FriendViewModel::SearchUserDetailPrefab));
    // Data of another type yields null, which clears any user forwarded earlier.
    const auto* user = event().dataAs<protocol::UserItem>();
    ForwardUserModel->UserItem(user ? std::optional<protocol::UserItem>(*user) : std::nullopt);
}

}  // namespace quorva::social
