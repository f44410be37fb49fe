#pragma once

#include <memory>

#include "protocol/shared/UserItem.h"

namespace quorva::common {

// The player the next report is about.
class IReportModel {
  public:
    virtual ~IReportModel() = default;

    virtual std::shared_ptr<protocol::UserItem> Target() const = 0;
    virtual void Target(std::shared_ptr<protocol::UserItem> target) = 0;
};

}  // namespace quorva::common
