/*
 * Handles the account step of joining the table: a plain dispatch sends the signed-in player's
 * key, and the reply's account is stored before the status request is dispatched.
 */
#include "games/dice/handlers/DiceUserHandler.h"

#include "games/dice/handlers/DiceJoinRoad.h"

namespace quorva::games::dice {
namespace {
constexpr std::string_view kName = "DiceUserHandler";
}

void DiceUserHandler::Execute() {
    using protocol::dice::DiceKeys;
    if (const auto* reply = response()) {
        logReply(kName, *reply);
        if (!ok(*reply)) {
            abandonJoin(dispatcher(), debugMessage(*reply));
            return;
        }
        const auto user = value(*reply, DiceKeys::User, kName);
        if (!user) {
            abandonJoin(dispatcher(), {});
            return;
        }
        diceUserModel->DiceUserItem(*user);
        // Dispatched without data, which is what makes the status handler send its request rather
        // than read a reply.
        dispatcher().dispatch(ioc::keyOf(protocol::DiceOperationCode::Status));
        return;
    }
    if (serverEvent() != nullptr) {
        return;
    }
    // The main user model is fetched with tryGet and may be null, so the model, its user and the
    // key are checked in turn.
    const auto user = mainUserModel ? mainUserModel->UserItem() : nullptr;
    if (!user || !user->UserKey) {
        log::error("DiceUserHandler:: no signed-in player to ask for");
        return;
    }
    log::info("DiceUserHandler:: asking for the player's account");
    auto request = diceRequest(protocol::DiceOperationCode::UserStatus);
    protocol::dice::put(request, DiceKeys::UserKey, *user->UserKey);
    send(request.build());
}

}  // namespace quorva::games::dice
