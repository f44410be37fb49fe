#pragma once

#include <memory>
#include <string_view>

#include "common/views/ITaskBarModel.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/EventKey.h"
#include "platform/ioc/Injector.h"

namespace quorva::common {

// Task-bar entries with an event per change; every event carries a
// TaskBarItem.
class TaskBarModel : public ITaskBarModel {
  public:
    static constexpr ioc::Key<TaskBarItem> EVENT_ADD{"task_bar_add"};
    static constexpr ioc::Key<TaskBarItem> EVENT_REMOVE{"task_bar_remove"};
    static constexpr ioc::Key<TaskBarItem> EVENT_UPDATE{"task_bar_update"};

    TaskBarModel() = default;
    explicit TaskBarModel(std::shared_ptr<ioc::EventDispatcher> d) : dispatcher(std::move(d)) {}
    void inject(ioc::Injector& injector) { dispatcher = injector.get<ioc::EventDispatcher>(); }

    const std::vector<TaskBarItem>& TaskBars() const override { return items_; }
    void TaskBars(std::vector<TaskBarItem> items) override { items_ = std::move(items); }
    // Appends unless an entry with that Id is there; then nothing happens.
    void ADD(const TaskBarItem& item) override;
    void REMOVE(const std::string& key) override;
    // Announces the stored entry with item's Id; the stored entry stays as it is.
    void UPDATE(const TaskBarItem& item);
    // Empties the list without an event.
    void CLEAR() override { items_.clear(); }

    std::shared_ptr<ioc::EventDispatcher> dispatcher;

  private:
    std::vector<TaskBarItem>::iterator find(const std::string& id);
    void announce(const ioc::Key<TaskBarItem>& event, const TaskBarItem& item);

    std::vector<TaskBarItem> items_;
};

}  // namespace quorva::common
