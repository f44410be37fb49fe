/*
 * Swaps a null parameter table for a new empty one, keeping other tables shared.
 */
#include "protocol/shared/IMessage.h"

#include "platform/net/Value.h"

namespace quorva::protocol {

SharedParameters parametersOrEmpty(SharedParameters parameters) {
    return parameters ? std::move(parameters) : std::make_shared<net::ParameterTable>();
}

}  // namespace quorva::protocol
