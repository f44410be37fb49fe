/*
 * Runs twice for one sit: the request pass puts up the waiting prefab and sends the seat data as
 * JSON, and the reply pass takes the prefab down only on a refusal. After an accepted reply the
 * prefab stays until the sit-down event handler removes it for the own user.
 */
#include "games/tienlen/handlers/TienLenSitDownHandler.h"

#include "common/context/DataItems.h"
#include "common/context/EventNames.h"
#include "common/views/ViewModel.h"
#include "platform/net/Value.h"
#include "protocol/tienlen/TienLenMessages.h"

namespace quorva::games::tienlen {
namespace {
constexpr std::string_view kName = "TienLenSitDownHandler";
}

void TienLenSitDownHandler::Execute() {
    if (const auto* reply = response()) {
        logReply(kName, *reply);
        if (!ok(*reply)) {
            removeWaiting();
            common::MessageItem message;
            message.Message = debugMessage(*reply);
            dispatcher().dispatch(common::MessageEvent::MESSAGE, message);
        }
        return;
    }
    const auto* info = event().dataAs<protocol::tienlen::SitDownInfo>();
    if (info == nullptr) {
        log::error("TienLenSitDownHandler:: needs a SitDownInfo");
        return;
    }
    // Data of another type has already returned above, so the prefab does not go up when no
    // request will follow.
    dispatcher().dispatch(common::PrefabEvent::ADD,
                          std::string(common::GameViewModel::WaitingPrefab));
    protocol::tienlen::TienLenSitDown sitDown;
    sitDown.sitDownInfo = *info;
    auto request = tienLenRequest(protocol::tienlen::TienLenOperationCode::SitDown, kTienLen, true);
    request.put(static_cast<std::uint8_t>(protocol::tienlen::TienLenParameterKey::SitDown),
                net::Value(json::write(sitDown)));
    send(request.build());
}

}  // namespace quorva::games::tienlen
