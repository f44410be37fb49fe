#pragma once

#include <memory>

#include "platform/engine/Component.h"

namespace quorva::economy {

// A view component the bank screen's modern layout declares; it does nothing.
class StatisticalTablesView final : public engine::Component {
  public:
    std::unique_ptr<engine::Component> clone() const override {
        return std::make_unique<StatisticalTablesView>();
    }
};

}  // namespace quorva::economy
