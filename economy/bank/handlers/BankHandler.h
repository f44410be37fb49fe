#pragma once

#include "common/service/ServiceHandler.h"

namespace quorva::economy {

// A bank handler that nothing binds; it only logs.
class BankHandler : public common::ServiceHandler {
  public:
    void Execute() override;
};

}  // namespace quorva::economy
