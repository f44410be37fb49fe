#pragma once

#include <string>
#include <vector>

#include "common/context/DataItems.h"

namespace quorva::common {

// The task-bar entries of a context, one per Id.
class ITaskBarModel {
  public:
    virtual ~ITaskBarModel() = default;

    virtual const std::vector<TaskBarItem>& TaskBars() const = 0;
    virtual void TaskBars(std::vector<TaskBarItem> items) = 0;
    virtual void ADD(const TaskBarItem& item) = 0;
    virtual void REMOVE(const std::string& key) = 0;
    virtual void CLEAR() = 0;
};

}  // namespace quorva::common
