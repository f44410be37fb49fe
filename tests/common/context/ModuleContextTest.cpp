#include <gtest/gtest.h>

#include "tests/common/context/ContextFixture.h"

namespace quorva::common::testing {
namespace {

TEST(ModuleContext, RemovalDispatchesContextRemoveOnceAndLeavesTheRegistry) {
    Contexts c;
    auto& room = c.addModule("r42");
    c.listen(*c.views[0], QRContextEvent::REMOVE);
    c.listen(room, QRContextEvent::REMOVE);
    LogLines log;

    room.Context()->remove();
    room.Context()->remove();

    EXPECT_EQ(c.heard, (std::vector<std::string>{"MainModule:context_remove=r42",
                                                 "r42:context_remove=r42"}));
    EXPECT_EQ(c.registry->Context("r42"), nullptr);
    EXPECT_EQ(log.lines[0], "ModuleContext RemoveContext:: r42");
    EXPECT_EQ(log.lines[1], "ModuleContext OnRemove:: r42");
}

TEST(ModuleContext, BaseBindingsRunInTableOrderPerContext) {
    std::vector<std::string> order;
    const std::pair<BaseBindingSlot, const char*> slots[] = {
        {BaseBindingSlot::ForwardJoinRoom, "forward"},
        {BaseBindingSlot::StateMachine, "machine"},
        {BaseBindingSlot::ScreenCommands, "screens"},
        {BaseBindingSlot::LifeCycleCommands, "life"},
    };
    for (const auto& [slot, name] : slots) {
        ModuleContext::SetBaseBinding(slot, [&order, name = name](ModuleContext& context) {
            order.push_back(std::string(name) + ":" +
                            (context.commandBinder().isBound(QRContextEvent::DISPATCH_TO)
                                 ? "after"
                                 : "before"));
        });
    }
    Contexts c;
    auto& a = c.addModule("A");
    auto& b = c.addModule("B");
    for (const auto& [slot, name] : slots) {
        ModuleContext::SetBaseBinding(slot, {});
    }

    const std::vector<std::string> once{"machine:before", "life:before", "screens:after",
                                        "forward:after"};
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(order, twice);
    for (auto* view : {&a, &b}) {
        auto& commands = view->Context()->commandBinder();
        EXPECT_TRUE(commands.isBound(QRContextEvent::DISPATCH_TO_ALL));
        EXPECT_TRUE(commands.isBound("bank_achievement_update"));
        EXPECT_FALSE(commands.isBound(QRContextEvent::START));
    }
}

}  // namespace
}  // namespace quorva::common::testing
