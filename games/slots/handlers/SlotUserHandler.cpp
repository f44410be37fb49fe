/*
 * Loads the player's state in the room and then starts the loading of the machine. The request
 * carries the own user key; a good reply is stored in the player model and followed by a status
 * command. A refused or malformed reply ends the join through leaveRoom.
 */
#include "games/slots/handlers/SlotUserHandler.h"

#include "platform/log/Log.h"

namespace quorva::games::slots {

using protocol::slots::SlotKeys;

void SlotUserHandler::Execute() {
    if (const auto* reply = response()) {
        if (reply->ReturnCode() != protocol::RETURN_OK) {
            log::info("SlotUserHandler:: refused " + std::to_string(reply->ReturnCode()));
            leaveRoom(debugMessage(*reply));
            return;
        }
        SlotDecode decode(*reply, "SlotUserHandler");
        const auto user = decode(SlotKeys::User);
        if (decode.dropped()) {
            // No server text exists for a malformed reply, so leaveRoom falls back to its own.
            leaveRoom({});
            return;
        }
        log::info("SlotUserHandler:: " + playerText(user->UserName, user->UserKey) + " credit " +
                  std::to_string(user->Credit));
        SlotUserModel->UpdateItem(*user);
        // The empty id stands for the own machine; the player model is filled before this next
        // step begins.
        dispatcher().dispatch(ioc::keyOf(protocol::SlotOperationCode::Status), std::string());
        return;
    }
    if (serverEvent() != nullptr) {
        return;
    }
    const auto user = userModel ? userModel->UserItem() : nullptr;
    auto request = slotRequest(protocol::SlotOperationCode::UserStatus);
    // The key is sent empty when the model, its item or the user key is absent.
    put(request, SlotKeys::UserKey, user && user->UserKey ? *user->UserKey : std::string());
    send(request.build());
}

}  // namespace quorva::games::slots
