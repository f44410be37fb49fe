#pragma once

#include <memory>

#include "common/config/IConfigModel.h"
#include "common/service/ServiceHandler.h"

namespace quorva::main {

// Operation code 33, dispatched with no data by the connect-waiting state:
// connects to the game server the configuration names.
class ConnectHandler : public common::ServiceHandler {
  public:
    void inject(ioc::Injector& injector);
    void Execute() override;

    std::shared_ptr<common::IConfigModel> configModel;
};

}  // namespace quorva::main
