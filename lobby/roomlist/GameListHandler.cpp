/*
 * Asks the proxy for the game list and, when the reply comes back to the same Execute, stores the
 * games and moves the state machine on. An event that is neither a reply nor a server event starts
 * a new request, whatever data it carries.
 */
#include "lobby/roomlist/GameListHandler.h"

#include <string>
#include <vector>

#include "lobby/roomlist/RoomModuleKey.h"
#include "platform/log/Log.h"
#include "platform/net/Value.h"
#include "protocol/shared/MessageValues.h"
#include "protocol/shared/RequestBuilder.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::lobby {

using Key = protocol::ParameterKey;

void GameListHandler::Execute() {
    if (const auto* reply = response()) {
        if (reply->ReturnCode() == protocol::RETURN_OK) {
            const auto text = protocol::readText(*reply, Key::Payload);
            log::info("GameListHandler:: " + text.value_or(std::string()));
            std::string error;
            auto games =
                protocol::readJson<std::vector<protocol::GameItem>>(*reply, Key::Payload, &error);
            if (!games) {
                log::error("GameListHandler:: no readable game list: " + error);
            }
            // An unreadable list is added as an empty one, so it takes the same path as a reply
            // without games.
            roomTypeModel->ADD(games.value_or(std::vector<protocol::GameItem>{}));
        }
        // Fired after the games are added, so whatever reacts to the new state finds the model
        // already filled.
        RSM->StateFire(RoomListTrigger::state_get_game_list_success);
        return;
    }
    if (serverEvent() != nullptr) {
        return;
    }
    log::info("GameListHandler...");
    protocol::RequestBuilder builder(protocol::ClientOperationCode::GameList);
    send(builder.serverType(protocol::ServerTypeCode::Proxy)
             .put(Key::ModuleName, std::string(RoomModuleKey::MODULE_KEY))
             .build());
}

}  // namespace quorva::lobby
