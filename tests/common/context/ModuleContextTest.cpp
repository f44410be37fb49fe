/*
 * Checks what a module context does at start and at removal. Starting a context runs the entries
 * in the client setup at fixed points around the base bindings, and records a conflict when a key
 * is bound a second time during that phase. Removal dispatches REMOVE, which the bridge also
 * carries to main, where the registry entry is dropped. Entries go into the setup before
 * addModule, since that call starts the context.
 */
#include <gtest/gtest.h>

#include "tests/common/context/ContextFixture.h"

namespace quorva::common::testing {
namespace {

// Both dispatchers hear the one removal, main's first. The second call to remove adds nothing.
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
    // The order here differs from the order of execution, which is StateMachine,
    // LifeCycleCommands, ScreenCommands, ForwardJoinRoom.
    const std::pair<BindingPoint, const char*> points[] = {
        {ModulePoint::ForwardJoinRoom, "forward"},
        {ModulePoint::StateMachine, "machine"},
        {ModulePoint::ScreenCommands, "screens"},
        {ModulePoint::LifeCycleCommands, "life"},
    };
    Contexts c;
    for (const auto& [point, name] : points) {
        // The init capture copies name, because a structured binding could not be captured
        // directly before C++20. isBound on DISPATCH_TO tells whether the base has bound its
        // dispatch commands yet when the entry runs.
        c.setup->bind(point, name, [&order, name = name](ModuleContext& context) {
            order.push_back(std::string(name) + ":" +
                            (context.commandBinder().isBound(QRContextEvent::DISPATCH_TO)
                                 ? "after"
                                 : "before"));
        });
    }
    auto& a = c.addModule("A");
    auto& b = c.addModule("B");

    const std::vector<std::string> once{"machine:before", "life:before", "screens:after",
                                        "forward:after"};
    // Main had started before the entries were bound, so just A and B run them, four lines each.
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

struct Noop : ioc::Command {
    void execute() override {}
};

TEST(ModuleContext, AKeyBoundTwiceWhileBindingNamesBothPlaces) {
    Contexts c;
    // The second entry binds a key the base already binds; the third a key the first does.
    c.setup->bind(ModulePoint::StateMachine, "games/one",
                  [](ModuleContext& context) { context.commandBinder().bind<Noop>("one_key"); });
    c.setup->bind(ModulePoint::ScreenCommands, "games/two", [](ModuleContext& context) {
        context.commandBinder().bind<Noop>(QRContextEvent::DISPATCH_TO);
    });
    c.setup->bind(ModulePoint::ForwardJoinRoom, "games/three", [](ModuleContext& context) {
        context.commandBinder().bind<Noop>("one_key");
        // Unbinding first replaces on purpose.
        context.commandBinder().unbind(QRContextEvent::DESTROY);
        context.commandBinder().bind<Noop>(QRContextEvent::DESTROY);
    });
    // Conflicts are logged while the context starts, so the sink has to be in place before
    // addModule.
    LogLines log;
    auto& a = c.addModule("A");

    const auto& conflicts = a.Context()->BindingConflicts();
    // ScreenCommands runs before ForwardJoinRoom, so the conflict over context_dispatch_to comes
    // first. The rebound DESTROY adds none.
    ASSERT_EQ(conflicts.size(), 2u);
    EXPECT_EQ(conflicts[0],
              "\"context_dispatch_to\" bound twice in quorva::common::ModuleContext: by "
              "quorva::common::ModuleContext and by games/two");
    EXPECT_EQ(conflicts[1],
              "\"one_key\" bound twice in quorva::common::ModuleContext: by games/one and by "
              "games/three");
    EXPECT_TRUE(log.has("ModuleContext " + conflicts[1]));
    // Binding after the context bound is no conflict (a command may bind later).
    a.Context()->commandBinder().bind<Noop>("one_key");
    EXPECT_EQ(a.Context()->BindingConflicts().size(), 2u);
}

}  // namespace
}  // namespace quorva::common::testing
