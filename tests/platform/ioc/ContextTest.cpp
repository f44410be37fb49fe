/*
 * Exercises contexts that share one ContextTree: how they start, pass events over the tree's
 * bridge, run commands and look after view mediators. Small subclasses of Context hook the start
 * and removal steps and write down what they hear, and the tests compare those records with exact
 * sequences. start() has to come before a dispatch, because the listeners are added in
 * mapBindings. An event stays in the context that dispatched it unless its name is bound on the
 * bridge; then the contexts not yet removed hear it once each.
 */
#include "platform/ioc/Context.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quorva::ioc {
namespace {

struct Noop : Command {
    void execute() override {}
};

// Counts what it hears of one name; binds the name on the bridge when told.
class Counting : public Context {
  public:
    Counting(std::shared_ptr<ContextTree> tree, std::string id, bool bridges)
        : Context(std::move(tree)), id_(std::move(id)), bridges_(bridges) {}

    int heard = 0;
    // Not owned, and null means that nothing is recorded. The listener and onRemove read it when
    // they run, so it can be set after construction.
    std::vector<std::string>* journal = nullptr;

  protected:
    void mapBindings() override {
        if (bridges_) {
            // Taking the name off first leaves one fresh binding when a second room starts on the
            // same tree. The rows with bridgedBy 2 rely on this path and still expect a count of 1
            // per context.
            bridge().unbind("ping");
            bridge().bind("ping");
        }
        dispatcher().addListener("ping", [this] { ++heard; });
        dispatcher().addListener("context_remove", [this](const Event& e) {
            if (journal != nullptr) {
                journal->push_back(id_ + " heard removal of " + std::string(*e.text()));
            }
        });
    }
    void onRemove() override {
        if (journal != nullptr) {
            journal->push_back(id_ + " removing");
        }
        // Runs while this context's own listeners are still in place, so the context hears of its
        // own removal too. Other contexts hear it if the tree's bridge has "context_remove" bound.
        dispatcher().dispatch("context_remove", id_);
    }

  private:
    std::string id_;
    bool bridges_;
};

TEST(CrossContextBridge, DeliversOncePerLiveContext) {
    // The values index the contexts vector below, so their order must match the order of the
    // push_back calls: main is 0, module is 1, room1 is 2.
    enum From { main, module, room1 };
    struct Row {
        int bridgedBy;  // 0: none, 1: room1, 2: room1 and room2
        From from;
        bool twoRooms;
        bool room1Removed;       // removed before the dispatch (the last row's room
                                 // that bound the name)
        std::vector<int> heard;  // main, module, room1, room2
    };
    // Take {1, main, false, false, {1, 1, 1, 0}}: room1 binds the name, room2 is removed, main
    // dispatches. The first three contexts count 1 and room2 stays at 0.
    const Row rows[] = {
        {0, main, false, false, {1, 0, 0, 0}},  {0, module, true, false, {0, 1, 0, 0}},
        {0, room1, true, false, {0, 0, 1, 0}},  {1, main, false, false, {1, 1, 1, 0}},
        {1, module, true, false, {1, 1, 1, 1}}, {1, room1, true, false, {1, 1, 1, 1}},
        {2, main, true, false, {1, 1, 1, 1}},   {2, room1, true, false, {1, 1, 1, 1}},
        {1, module, true, true, {1, 1, 0, 1}},  // names outlive who bound them
        {2, main, true, true, {1, 1, 0, 1}},
    };
    for (const auto& row : rows) {
        // A new tree for each row keeps names bound on the bridge by one row from reaching the
        // next.
        auto tree = std::make_shared<ContextTree>();
        std::vector<std::unique_ptr<Counting>> contexts;
        contexts.push_back(std::make_unique<Counting>(tree, "MainModule", false));
        contexts.push_back(std::make_unique<Counting>(tree, "RoomListModule", false));
        contexts.push_back(std::make_unique<Counting>(tree, "room1", row.bridgedBy >= 1));
        contexts.push_back(std::make_unique<Counting>(tree, "room2", row.bridgedBy >= 2));
        for (auto& c : contexts) {
            c->start();
        }
        // room2 starts in every row and is taken away again here, so a one-room row also checks
        // that a removed context no longer hears the name.
        if (!row.twoRooms) {
            contexts[3]->remove();
        }
        if (row.room1Removed) {
            contexts[2]->remove();
        }

        contexts[row.from]->dispatcher().dispatch("ping");

        std::vector<int> heard;
        for (auto& c : contexts) {
            heard.push_back(c->heard);
        }
        EXPECT_EQ(heard, row.heard) << "bridged by " << row.bridgedBy << " from " << row.from
                                    << " two rooms " << row.twoRooms;
    }
}

TEST(Context, RemovalStepStillReachesTheBridgeThenUnwires) {
    auto tree = std::make_shared<ContextTree>();
    // Declared before the contexts, so it is destroyed after them and their journal pointers stay
    // valid for their whole lifetime.
    std::vector<std::string> journal;
    Counting main(tree, "MainModule", false);
    Counting room(tree, "room1", true);
    // Without this binding the room's removal event would stay inside the room, and the MainModule
    // line would be absent from the journal.
    tree->bridge().bind("context_remove");
    main.journal = &journal;
    room.journal = &journal;
    main.start();
    room.start();
    room.commandBinder().bind<Noop>("x");  // dropped on removal

    room.remove();
    room.remove();  // a second removal does nothing

    // The order matters: onRemove writes first, then the event it dispatches reaches main over the
    // bridge, and the room's own listener comes last.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"room1 removing", "MainModule heard removal of room1",
                                        "room1 heard removal of room1"}));
    EXPECT_TRUE(room.isRemoved());
    EXPECT_FALSE(room.commandBinder().isBound("x"));
    EXPECT_EQ(tree->contexts(), (std::vector<Context*>{&main}));
    // The room bound "ping" on the bridge and that binding outlives it, so main's dispatch still
    // crosses. The room's count of 0 shows that its listeners are gone.
    main.dispatcher().dispatch("ping");
    EXPECT_EQ(room.heard, 0);
    EXPECT_EQ(main.heard, 1);
}

// Records its steps; its launch command checks what it was given.
class Stepping : public Context {
  public:
    explicit Stepping(std::shared_ptr<ContextTree> tree) : Context(std::move(tree)) {}
    std::vector<std::string> steps;

  protected:
    void addCoreComponents() override {
        Context::addCoreComponents();
        steps.push_back("core");
    }
    // Defined after Launched, because the two need each other: bindOnce takes the complete command
    // type, and the command's execute casts to a complete Stepping.
    void mapBindings() override;
    void postBindings() override { steps.push_back("post"); }
    void launch() override {
        // Recorded before the base launch, so whatever that call sets off lands after "launch" in
        // the list.
        steps.push_back("launch");
        Context::launch();
    }
};

// Gets a dispatcher through injection and compares it with the one the command reaches by itself;
// the same address means both come from one context. The cast to Stepping holds because only
// Stepping binds this command. A second run would add another "started" and break the expected
// list.
struct Launched : Command {
    std::shared_ptr<EventDispatcher> injected;
    void inject(Injector& injector) { injected = injector.get<EventDispatcher>(); }
    void execute() override {
        auto& self = static_cast<Stepping&>(context());
        self.steps.push_back(injected.get() == &dispatcher() ? "started" : "wrong dispatcher");
        dispatcher().dispatch(Context::launchEvent);  // bound once: no second run
    }
};

void Stepping::mapBindings() {
    steps.push_back("bindings");
    commandBinder().bindOnce<Launched>(launchEvent);
}

TEST(Context, StartsInStepsAndLaunchesOnce) {
    Stepping context(std::make_shared<ContextTree>());
    // Construction runs no step. A base constructor could not reach these overrides anyway, as
    // virtual calls made there stop at the base class.
    EXPECT_TRUE(context.steps.empty());
    context.start();
    EXPECT_EQ(context.steps,
              (std::vector<std::string>{"core", "bindings", "post", "launch", "started"}));
}

class Button : public View {};
class Label : public View {};

// Shared at file level because the binder is given the mediator as a type, which leaves the test
// no place to hand in a record of its own. The test clears it before use.
std::vector<std::string> mediation;

class ButtonMediator : public MediatorFor<Button> {
  public:
    void onRegister() override {
        mediation.push_back("register");
        // Added through listen rather than on the dispatcher directly, which ties the listener to
        // the mediator: onRemove does not take it off, yet it is gone after unmediate.
        listen(view().viewDispatcher(), "CLICK_EVENT",
               [this] { dispatcher().dispatch("clicked"); });
    }
    void onRemove() override { mediation.push_back("remove"); }
};

TEST(MediationBinder, MediatesBoundViewsUntilTheyGo) {
    auto tree = std::make_shared<ContextTree>();
    Context context(tree);
    context.start();
    context.mediationBinder().bind<Button, ButtonMediator>();
    context.dispatcher().addListener("clicked", [] { mediation.push_back("clicked"); });
    mediation.clear();
    Button button;
    Button other;
    Label label;

    EXPECT_TRUE(context.mediationBinder().mediate(button));
    // Both refusals return false without a new "register" entry: this view already has a mediator,
    // and Label has no binding.
    EXPECT_FALSE(context.mediationBinder().mediate(button));
    EXPECT_FALSE(context.mediationBinder().mediate(label));
    button.viewDispatcher().dispatch("CLICK_EVENT");
    EXPECT_TRUE(context.mediationBinder().unmediate(button));
    EXPECT_FALSE(context.mediationBinder().unmediate(button));
    // Has to leave no trace: the expected list holds a single "clicked", from the click before
    // unmediate.
    button.viewDispatcher().dispatch("CLICK_EVENT");
    EXPECT_FALSE(button.viewDispatcher().hasListener("CLICK_EVENT"));

    EXPECT_TRUE(context.mediationBinder().mediate(other));
    context.remove();  // removes the mediators that are left

    EXPECT_EQ(mediation,
              (std::vector<std::string>{"register", "clicked", "remove", "register", "remove"}));
    EXPECT_FALSE(other.viewDispatcher().hasListener("CLICK_EVENT"));
}

}  // namespace
}  // namespace quorva::ioc
