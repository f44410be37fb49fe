/*
 * Checks how TaskBarModel changes its rows by id and which events it raises on the way. The
 * fixture's listeners write add, remove and update events into `heard`, so a test drives the model
 * and then compares both the rows left and the log. The log is compared whole and in order, so an
 * extra or missing event fails a test too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/views/TaskBarModel.h"

namespace quorva::common {
namespace {

TaskBarItem entry(const char* id, const char* name) {
    return {id, name, std::string("icon_") + id, protocol::ModuleType::Module};
}

class TaskBarModelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (auto event :
             {TaskBarModel::EVENT_ADD, TaskBarModel::EVENT_REMOVE, TaskBarModel::EVENT_UPDATE}) {
            // `event` is captured by value because the loop variable is gone by the time a
            // listener runs.
            dispatcher->addListener(event, [this, event](const TaskBarItem& item) {
                heard.push_back(std::string(event.name()) + " " + item.Id + "/" + item.Name);
            });
        }
    }

    std::vector<std::string> ids() const {
        std::vector<std::string> out;
        for (const auto& item : model.TaskBars()) {
            out.push_back(item.Id);
        }
        return out;
    }

    // Must stay above `model`: members are built in declaration order, and the model is handed
    // this dispatcher when it is built.
    std::shared_ptr<ioc::EventDispatcher> dispatcher = std::make_shared<ioc::EventDispatcher>();
    TaskBarModel model{dispatcher};
    std::vector<std::string> heard;
};

TEST_F(TaskBarModelTest, RowsChangeByIdAndAnnounceTheStoredEntry) {
    using Steps = std::vector<std::string>;
    model.ADD(entry("a", "First"));
    model.ADD(entry("b", "Second"));
    model.ADD(entry("a", "Again"));  // present: no change, no event
    EXPECT_EQ(ids(), (Steps{"a", "b"}));
    EXPECT_EQ(model.TaskBars()[0].Name, "First");

    model.UPDATE(entry("a", "Renamed"));  // announces the stored row, keeps it
    model.UPDATE(entry("z", "Nobody"));
    EXPECT_EQ(model.TaskBars()[0].Name, "First");

    model.REMOVE("a");
    // The row is already gone, so this call and the next raise no event.
    model.REMOVE("a");
    model.REMOVE("missing");
    EXPECT_EQ(ids(), (Steps{"b"}));

    // CLEAR raises no remove event for b, so the log ends with the removal of a.
    model.CLEAR();
    EXPECT_TRUE(model.TaskBars().empty());
    EXPECT_EQ(heard, (Steps{"task_bar_add a/First", "task_bar_add b/Second",
                            "task_bar_update a/First", "task_bar_remove a/First"}));
}

TEST_F(TaskBarModelTest, ReplacedListIsSearchedFirstMatchFirst) {
    // Setting the whole list keeps both x rows and raises no event, whereas ADD would drop the
    // second x.
    model.TaskBars({entry("x", "One"), entry("x", "Two"), entry("y", "Three")});
    model.UPDATE(entry("x", "?"));
    model.REMOVE("x");
    ASSERT_EQ(model.TaskBars().size(), 2u);
    EXPECT_EQ(model.TaskBars()[0].Name, "Two");
    EXPECT_EQ(heard, (std::vector<std::string>{"task_bar_update x/One", "task_bar_remove x/One"}));
}

}  // namespace
}  // namespace quorva::common
