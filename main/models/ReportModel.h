/*
 * Keeps one shared user as the report's target, null until first set and held until another call
 * replaces it.
 */
#pragma once

#include <memory>

#include "common/crosscontext/IReportModel.h"

namespace quorva::main {

using common::IReportModel;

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
