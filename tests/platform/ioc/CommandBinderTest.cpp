/*
 * Tests how commands are bound to event keys in a context and run when its dispatcher sends such a
 * key. For each dispatch the binder creates the commands, injects them and executes them in the
 * order they were bound, ahead of the listeners. The commands leave their traces in the shared
 * `ran` list, which each Fixture clears, so a test must build its Fixture before it dispatches.
 */
#include "platform/ioc/CommandBinder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ioc/Context.h"
#include "platform/log/Log.h"

namespace quorva::ioc {
namespace {

// Global because the binder creates the commands itself and a test has no instance to ask.
std::vector<std::string> ran;

struct Counter {
    int runs = 0;
};

// Records its name, the event's data and how often this instance ran.
template <int N>
struct Note : Command {
    int ownRuns = 0;
    std::shared_ptr<Counter> counter;
    void inject(Injector& injector) { counter = injector.get<Counter>(); }
    void execute() override {
        ++ownRuns;
        ++counter->runs;
        ran.push_back("note" + std::to_string(N) + ":" + std::string(event().text().value_or("-")) +
                      ":" + std::to_string(ownRuns));
    }
};

// Dispatches its own key again while it runs.
struct Again : Command {
    // Ends only under bindOnce, where the binding is gone before the command runs. Under a plain
    // bind, each nested dispatch would start another.
    void execute() override {
        ran.push_back("again");
        dispatcher().dispatch(event().key(), std::string("nested"));
    }
};

struct Missing {};
// Nothing binds Missing, so injection fails and execute must not be reached.
struct NeedsMissing : Command {
    void inject(Injector& injector) { injector.get<Missing>(); }
    void execute() override { ran.push_back("never"); }
};

struct Fixture {
    // Declared first because the context is built from it and the binder reference is taken from
    // the context.
    std::shared_ptr<ContextTree> tree = std::make_shared<ContextTree>();
    Context context{tree};
    CommandBinder& commands = context.commandBinder();

    Fixture() {
        ran.clear();
        context.start();
        context.injector().bindSingleton<Counter>();
    }
};

// Both entries end in 1, which shows a new instance for each dispatch; a reused one would give
// "note1:b:2".
TEST(CommandBinder, FreshCommandPerDispatchAndUnboundKeysDoNothing) {
    Fixture f;
    f.commands.bind<Note<1>>("k");
    f.context.dispatcher().dispatch("k", "a");
    f.context.dispatcher().dispatch("k", "b");
    f.context.dispatcher().dispatch("other");
    f.context.dispatcher().dispatch(7);
    EXPECT_EQ(ran, (std::vector<std::string>{"note1:a:1", "note1:b:1"}));
    EXPECT_TRUE(f.commands.isBound("k"));
    EXPECT_FALSE(f.commands.isBound(7));
}

TEST(CommandBinder, OnceAndSequenceBindings) {
    struct Row {
        const char* name;
        std::function<void(CommandBinder&)> bind;
        std::vector<std::string> ran;
        bool boundAfter;
    };
    // Each row is dispatched twice. In the nested row the inner dispatch finds no binding, so
    // "nested" appears nowhere, and Note<1> then runs with the outer event's "x".
    const Row rows[] = {
        {"once dispatched twice",
         [](CommandBinder& c) { c.bindOnce<Note<1>>("k"); },
         {"note1:x:1"},
         false},
        {"once re-dispatched from inside",
         [](CommandBinder& c) { c.bindOnce<Again, Note<1>>("k"); },
         {"again", "note1:x:1"},
         false},
        {"sequence runs in order each time",
         [](CommandBinder& c) { c.bind<Note<1>, Note<2>, Note<3>>("k"); },
         {"note1:x:1", "note2:x:1", "note3:x:1", "note1:x:1", "note2:x:1", "note3:x:1"},
         true},
        {"rebinding replaces",
         [](CommandBinder& c) {
             c.bind<Note<1>>("k");
             // Replaces the command and also the lasting binding, so the key is free after one
             // dispatch.
             c.bindOnce<Note<2>>("k");
         },
         {"note2:x:1"},
         false},
        {"unbound",
         [](CommandBinder& c) {
             c.bind<Note<1>>("k");
             c.unbind("k");
         },
         {},
         false},
    };
    for (const auto& row : rows) {
        Fixture f;
        row.bind(f.commands);
        f.context.dispatcher().dispatch("k", "x");
        f.context.dispatcher().dispatch("k", "x");
        EXPECT_EQ(ran, row.ran) << row.name;
        EXPECT_EQ(f.commands.isBound("k"), row.boundAfter) << row.name;
    }
}

TEST(CommandBinder, CommandsRunBeforeListeners) {
    Fixture f;
    f.commands.bind<Note<1>>(30);
    f.context.dispatcher().addListener(30, [] { ran.push_back("listener"); });
    f.context.dispatcher().dispatch(30);
    EXPECT_EQ(ran, (std::vector<std::string>{"note1:-:1", "listener"}));
}

// The failure ends the sequence, so Note<2> does not run, but Note<1> has already run and the
// listener is still called.
TEST(CommandBinder, FailedInjectionIsLoggedAndStopsTheSequenceOnly) {
    std::vector<std::string> lines;
    log::setSink([&](log::Level, std::string_view line) { lines.emplace_back(line); });
    Fixture f;
    f.commands.bind<Note<1>, NeedsMissing, Note<2>>("k");
    f.context.dispatcher().addListener("k", [] { ran.push_back("listener"); });
    f.context.dispatcher().dispatch("k");
    // Has to come before the ASSERT, which could return early and leave the sink pointing at
    // `lines`.
    log::setSink({});

    EXPECT_EQ(ran, (std::vector<std::string>{"note1:-:1", "listener"}));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("NeedsMissing"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("Missing failed"), std::string::npos) << lines[0];
}

TEST(CommandBinder, UnhandledCodesAreLoggedOncePerCodeAndObserversHearBinds) {
    Fixture f;
    std::vector<std::string> lines;
    log::setSink([&](log::Level, std::string_view line) { lines.emplace_back(line); });
    std::vector<std::string> heard;
    f.commands.observe([&heard](EventKeyView key, bool bound) {
        heard.push_back((bound ? "+" : "-") + key.toString());
    });
    f.commands.bind<Note<1>>(76);
    f.commands.bindOnce<Note<2>>(80);
    // Of these keys, 77 is sent twice but logged once, 76 is bound, and the unbound text key is
    // not logged at all, as only numeric codes are.
    for (const EventKeyView key :
         {EventKeyView(77), EventKeyView(77), EventKeyView(76), EventKeyView("no_name"),
          EventKeyView(78), EventKeyView(80), EventKeyView(80)}) {
        f.context.dispatcher().dispatch(key);
    }
    f.commands.unbind(76);
    // An empty observer ends the reports, so the bind that follows is not heard. The used-up
    // binding of 80 is not reported as a removal either.
    f.commands.observe({});
    f.commands.bind<Note<1>>(76);
    log::setSink({});

    // 80 was bound once: its second arrival finds nothing.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "CommandBinder:: unhandled code 77 in quorva::ioc::Context",
                         "CommandBinder:: unhandled code 78 in quorva::ioc::Context",
                         "CommandBinder:: unhandled code 80 in quorva::ioc::Context"}));
    EXPECT_EQ(heard, (std::vector<std::string>{"+76", "+80", "-76"}));
}

}  // namespace
}  // namespace quorva::ioc
