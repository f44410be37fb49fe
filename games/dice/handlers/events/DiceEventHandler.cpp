/*
 * Shared steps for handlers of pushed events: reading and storing the dealer pair, recognising the
 * player's own items and checking ranges. The checks log what they reject and leave it to the
 * caller to stop before changing a model.
 */
#include "games/dice/handlers/events/DiceEventHandler.h"

#include "platform/log/Log.h"

namespace quorva::games::dice {

std::optional<DiceEventHandler::Dealers> DiceEventHandler::dealers(const protocol::Event& pushed,
                                                                   std::string_view handler) const {
    using protocol::dice::DiceKeys;
    auto player = value(pushed, DiceKeys::PlayerDealer, handler);
    // The second key is read only after the first succeeds, so a present server dealer implies a
    // present player dealer.
    auto server = player ? value(pushed, DiceKeys::ServerDealer, handler) : std::nullopt;
    if (!server) {
        return std::nullopt;
    }
    return Dealers{std::move(*player), std::move(*server)};
}

void DiceEventHandler::store(IDiceDealerModel& model, const Dealers& dealers) {
    // Each model record is a fresh copy, independent of the pair passed in.
    model.UpdatePlayerDealerItem(std::make_shared<DealerItem>(dealers.player));
    model.UpdateServerDealerItem(std::make_shared<DealerItem>(dealers.server));
}

bool DiceEventHandler::isOwn(const json::Text& userKey, const IDiceUserModel& user) {
    const auto& mine = user.DiceUserItem()->UserKey;
    // A missing key on either side means not own; two missing keys do not match.
    return userKey && mine && *userKey == *mine;
}

bool DiceEventHandler::isBox(std::int32_t code, std::string_view handler) {
    // Codes 0 and 9 are the nearest ones refused.
    if (code >= 1 && code <= 8) {
        return true;
    }
    log::error(std::string(handler) + ":: dropped an event for box " + std::to_string(code));
    return false;
}

bool DiceEventHandler::isFace(std::int32_t face, std::string_view handler) {
    if (face >= 1 && face <= 6) {
        return true;
    }
    log::error(std::string(handler) + ":: dropped a die showing " + std::to_string(face));
    return false;
}

std::string DiceEventHandler::shortKey(const json::Text& key) {
    return key ? log::maskedKey(*key) : std::string("none");
}

}  // namespace quorva::games::dice
