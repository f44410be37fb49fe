#pragma once

#include <memory>

#include "protocol/shared/UserItem.h"

namespace quorva::main {

// The player the next report is about.
class IReportModel {
  public:
    virtual ~IReportModel() = default;

    virtual std::shared_ptr<protocol::UserItem> Target() const = 0;
    virtual void Target(std::shared_ptr<protocol::UserItem> target) = 0;
};

class ReportModel : public IReportModel {
  public:
    std::shared_ptr<protocol::UserItem> Target() const override { return target_; }
    void Target(std::shared_ptr<protocol::UserItem> target) override {
        target_ = std::move(target);
    }

  private:
    std::shared_ptr<protocol::UserItem> target_;
};

}  // namespace quorva::main
