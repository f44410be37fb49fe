/*
 * Turns the connect request into a call to the server service: it reads the server configuration,
 * builds the address, hands over the key and connects.
 */
#include "main/connection/ConnectHandler.h"

#include <string>

#include "platform/log/Log.h"

namespace quorva::main {

void ConnectHandler::inject(ioc::Injector& injector) {
    ServiceHandler::inject(injector);
    configModel = injector.get<common::IConfigModel>();
    peerFactory = injector.tryGet<IServerPeerFactory>();
}

void ConnectHandler::Execute() {
    log::info("ConnectHandler");
    // Only the request starts a connection; no reply or event of this code
    // may.
    if (response() != nullptr || serverEvent() != nullptr) {
        return;
    }
    const auto server = configModel->serverConfigItem();
    if (!server) {
        log::warning("ConnectHandler:: no server configuration");
        return;
    }
    const std::string address =
        server->serverUrl.value_or("") + ":" + std::to_string(server->udpPort);
    log::info("ConnectHandler:: " + address);
    // The key must be pinned before ConnectToServer, because the peer is created inside that call.
    // A configuration without a key pins an empty one, which replaces a key pinned earlier.
    if (peerFactory) {
        peerFactory->pinConfiguredKey(server->serverKey.value_or(""));
    }
    serverService->ConnectToServer(address, server->serverName.value_or(""));
}

}  // namespace quorva::main
