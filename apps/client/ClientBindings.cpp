#include "apps/client/ClientBindings.h"

#include "common/Install.h"
#include "games/slots/Install.h"
#include "lobby/Install.h"
#include "main/Install.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::client {

std::shared_ptr<common::ClientSetup> MakeClientSetup() {
    auto setup = std::make_shared<common::ClientSetup>(ui::ClassRegistry::global());
    common::install(*setup);
    main::install(*setup);
    lobby::install(*setup);
    games::slots::install(*setup);
    return setup;
}

}  // namespace quorva::client
