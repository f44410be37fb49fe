#pragma once

#include <memory>

#include "common/config/IConfigModel.h"
#include "common/service/ServiceHandler.h"
#include "main/connection/IServerPeer.h"

namespace quorva::main {

// Operation code 33, dispatched with no data by the connect-waiting state:
// connects to the game server the configuration names, with the server key
// it pins.
class ConnectHandler : public common::ServiceHandler {
  public:
    void inject(ioc::Injector& injector);
    void Execute() override;

    std::shared_ptr<common::IConfigModel> configModel;
    std::shared_ptr<IServerPeerFactory> peerFactory;  // none: the service's own
};

}  // namespace quorva::main
