/*
 * Tests which instance an Injector hands out for each kind of binding and how it reports what it
 * cannot supply. Most of the cross-context tests build two or more injectors over one shared
 * parent, standing for contexts: a lookup tries the injector's own bindings, then the shared ones.
 * The small types either count their constructions or fetch their parts in inject, which runs
 * after construction.
 */
#include "platform/ioc/Injector.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quorva::ioc {
namespace {

struct IClock {
    virtual ~IClock() = default;
    virtual std::string which() const = 0;
};
struct GameClock : IClock {
    // Shared by the whole process, so a test that reads it sets it to 0 first.
    static inline int made = 0;
    GameClock() { ++made; }
    std::string which() const override { return "game"; }
};
struct TourClock : IClock {
    std::string which() const override { return "tour"; }
};
struct Room {
    std::string id;
};

// Takes its injections after construction.
struct Panel {
    std::shared_ptr<IClock> clock;
    std::shared_ptr<Room> room;
    void inject(Injector& injector) {
        clock = injector.get<IClock>("game_clock");
        room = injector.get<Room>();
    }
};

struct Missing {};
struct NeedsMissing {
    void inject(Injector& injector) { injector.get<Missing>(); }
};
// Asks for itself while it is still being made; the circular row below uses it.
struct Loop {
    void inject(Injector& injector) { injector.get<Loop>(); }
};

TEST(Injector, BindingKindsGiveTheirInstances) {
    auto cross = std::make_shared<Injector>();
    auto a = std::make_shared<Injector>(cross);
    auto b = std::make_shared<Injector>(cross);
    a->bindSingleton<IClock, GameClock>();
    b->bindSingleton<IClock, GameClock>();
    a->bindCrossContextSingleton<TourClock>();
    // Keyed by GameClock itself, separate from the IClock binding that builds the same class.
    a->bindType<GameClock>();

    GameClock::made = 0;
    EXPECT_EQ(a->get<IClock>(), a->get<IClock>());
    EXPECT_NE(a->get<IClock>(), b->get<IClock>());
    EXPECT_EQ(a->get<TourClock>(), b->get<TourClock>());
    // Both temporaries live until the comparison ends, so a freed address cannot be reused and
    // make two objects look like one.
    EXPECT_NE(a->get<GameClock>(), a->get<GameClock>());
    EXPECT_EQ(GameClock::made, 4);  // one singleton per injector, two plain
    // A plain binding stays in the injector it was made on, whereas the cross-context one made
    // through a is visible from b.
    EXPECT_FALSE(b->hasBinding<GameClock>());
    EXPECT_TRUE(b->hasBinding<TourClock>());
}

TEST(Injector, SingletonsAreMadeOnFirstUse) {
    Injector injector;
    GameClock::made = 0;
    injector.bindSingleton<IClock, GameClock>();
    // Binding alone constructs nothing; the count moves to 1 at the first get.
    EXPECT_EQ(GameClock::made, 0);
    EXPECT_EQ(injector.get<IClock>()->which(), "game");
    EXPECT_EQ(GameClock::made, 1);
}

TEST(Injector, NamedBindingsAndInjectionAfterConstruction) {
    Injector injector;
    injector.bindSingleton<IClock, GameClock>("game_clock");
    injector.bindSingleton<IClock, TourClock>("clock_play_tour");
    injector.bindValue(std::make_shared<Room>(Room{"r1"}));

    // Panel has no binding. make constructs it and then calls inject, which finds the clock by
    // type and name and the room by type.
    const auto panel = injector.make<Panel>();
    EXPECT_EQ(panel->clock->which(), "game");
    EXPECT_EQ(panel->room->id, "r1");
    EXPECT_EQ(injector.get<IClock>("clock_play_tour")->which(), "tour");
    // The name is part of the key: two named IClock bindings do not answer an unnamed request.
    // tryGet reports that with null, where get throws.
    EXPECT_FALSE(injector.hasBinding<IClock>());
    EXPECT_EQ(injector.tryGet<IClock>(), nullptr);
}

TEST(Injector, ReboundValueReachesOnlyLaterInjections) {
    Injector injector;
    injector.bindSingleton<IClock, GameClock>("game_clock");
    injector.bindValue(std::make_shared<Room>(Room{"old"}));
    const auto before = injector.make<Panel>();

    injector.unbind<Room>();
    EXPECT_FALSE(injector.hasBinding<Room>());
    injector.bindValue(std::make_shared<Room>(Room{"new"}));
    const auto after = injector.make<Panel>();

    // The earlier panel holds its own shared_ptr, so the old room stays alive and unchanged after
    // unbind.
    EXPECT_EQ(before->room->id, "old");
    EXPECT_EQ(after->room->id, "new");
}

TEST(Injector, OwnBindingsComeBeforeCrossContextOnes) {
    auto cross = std::make_shared<Injector>();
    auto main = std::make_shared<Injector>(cross);
    auto module = std::make_shared<Injector>(cross);
    main->bindCrossContextValue(std::make_shared<Room>(Room{"shared"}));
    module->bindValue(std::make_shared<Room>(Room{"own"}));

    EXPECT_EQ(main->get<Room>()->id, "shared");
    EXPECT_EQ(module->get<Room>()->id, "own");
    // Removing the module's own binding uncovers the shared one, so the id changes from "own" to
    // "shared".
    module->unbind<Room>();
    EXPECT_EQ(module->get<Room>()->id, "shared");
    // The module takes away a shared binding that main made, and main loses it as well.
    module->unbindCrossContext<Room>();
    EXPECT_FALSE(main->hasBinding<Room>());
}

TEST(Injector, CrossContextSingletonIsBuiltWithTheBindingInjector) {
    auto cross = std::make_shared<Injector>();
    auto main = std::make_shared<Injector>(cross);
    auto module = std::make_shared<Injector>(cross);
    main->bindValue(std::make_shared<Room>(Room{"main"}), "");
    main->bindSingleton<IClock, GameClock>("game_clock");
    // Panel is injected from main even when the module asks first. The module has a different Room
    // and no "game_clock" of its own, so injecting from there would give the wrong room or fail.
    main->bindCrossContextSingleton<Panel>();
    module->bindValue(std::make_shared<Room>(Room{"module"}));

    // Asked first by the module, yet injected from the main injector.
    EXPECT_EQ(module->get<Panel>()->room->id, "main");
    EXPECT_EQ(main->get<Panel>(), module->get<Panel>());

    main.reset();
    auto other = std::make_shared<Injector>(cross);
    other->bindCrossContextSingleton<TourClock>();
    // The binder goes before the singleton was ever made, so nothing is left to build it with and
    // tryGet gives null.
    other.reset();
    EXPECT_EQ(module->tryGet<TourClock>(), nullptr);  // its binder is gone
}

TEST(Injector, UnsatisfiedInjectionNamesBothTypes) {
    struct Row {
        const char* name;
        std::function<void(Injector&)> act;
        std::vector<std::string> mentions;
    };
    const Row rows[] = {
        {"unbound", [](Injector& i) { i.make<NeedsMissing>(); }, {"Missing", "NeedsMissing"}},
        {"named", [](Injector& i) { i.get<IClock>("game_clock"); }, {"IClock", "game_clock"}},
        {"bound to none",
         [](Injector& i) {
             // Binding null is accepted; the error comes at get, so a caller is not handed an
             // empty pointer.
             i.bindValue<Room>(nullptr);
             i.get<Room>();
         },
         {"Room", "none"}},
        {"circular",
         [](Injector& i) {
             i.bindSingleton<Loop>();
             i.get<Loop>();
         },
         {"Loop", "itself"}},
    };
    for (const auto& row : rows) {
        Injector injector;
        try {
            row.act(injector);
            // Reached only when act returns normally. ADD_FAILURE does not throw, so the remaining
            // rows still run.
            ADD_FAILURE() << row.name << ": no error";
        } catch (const InjectionError& e) {
            for (const auto& word : row.mentions) {
                EXPECT_NE(std::string(e.what()).find(word), std::string::npos)
                    << row.name << ": " << e.what();
            }
        }
    }
}

}  // namespace
}  // namespace quorva::ioc
