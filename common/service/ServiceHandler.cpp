/*
 * Takes the server connection from the injector; send dereferences it unchecked, so inject has to
 * run first.
 */
#include "common/service/ServiceHandler.h"

namespace quorva::common {

void ServiceHandler::inject(ioc::Injector& injector) {
    serverService = injector.get<IQuorvaServerService>();
}

void ServiceHandler::send(const protocol::Request& request) const {
    serverService->SendMessage(&request);
}

}  // namespace quorva::common
