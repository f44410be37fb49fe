#pragma once

#include "common/service/ServiceHandler.h"

namespace quorva::economy {

// A shop handler that nothing binds; it only logs.
class ShopHandler : public common::ServiceHandler {
  public:
    void Execute() override;
};

}  // namespace quorva::economy
