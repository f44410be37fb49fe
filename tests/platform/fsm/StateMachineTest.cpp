/*
 * Drives the state machine template in two ways: built call by call in Fixture, and loaded from a
 * table of rows in DoorOwner. Firing a permitted trigger sets the new state and then runs the
 * entry or row actions, which append text to an `effects` vector. The tests compare that vector as
 * a whole, so a missing, extra or misplaced action shows up. Enum names are tested too, because
 * the effect strings and the warnings are built from them. Tests that install a log sink capture
 * local vectors by reference and must reset the sink before those vectors die.
 */
#include "platform/fsm/StateMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The order of a list fixes the numeric values: closed is 0, open 1, locked 2 and new_ 3.
// Inserting a member in the middle shifts the later ones and breaks the check on locked below.
#define DOOR_STATES(X) X(closed) X(open) X(locked) X(new_)
#define DOOR_TRIGGERS(X) X(door_open) X(door_close) X(door_lock) X(door_knock)
// Expanded outside any namespace, since the target namespace is passed as the first argument.
QUORVA_FSM_ENUM(quorva::fsm::rows, Door, DOOR_STATES)
QUORVA_FSM_ENUM(quorva::fsm::rows, Knock, DOOR_TRIGGERS)

namespace quorva::fsm {

enum class Phase { idle, loading, ready };
enum class Step { step_load, step_ready, step_refresh, step_chat };
// Has no EnumNames specialisation here, so describe has only the number to fall back on.
enum class Unnamed { a, b };

// Names are matched to members by position: ready has the value 2 and takes the third string.
// Reordering Phase means reordering this array as well.
template <>
struct EnumNames<Phase> {
    static constexpr std::array<std::string_view, 3> value{"idle", "loading", "ready"};
};
template <>
struct EnumNames<Step> {
    static constexpr std::array<std::string_view, 4> value{"step_load", "step_ready",
                                                           "step_refresh", "step_chat"};
};

namespace {

using Machine = StateMachine<Phase, Step>;
// Pairs step_chat with a string argument. Firing through this object carries a string to the
// actions registered with it, while firing the bare Step::step_chat carries none.
const TriggerWithParameter<Step, std::string> chat(Step::step_chat);

// idle -load-> loading -ready-> ready; ready re-enters on refresh and chat.
// Every entry action writes its name and the state it sees to `effects`.
struct Fixture {
    Machine machine{Phase::idle};
    std::vector<std::string> effects;

    // The actions capture `this`, so a Fixture must stay where it was built; a copy's actions
    // would still write to the first object.
    Fixture() {
        machine.configure(Phase::idle).permit(Step::step_load, Phase::loading);
        machine.configure(Phase::loading)
            .permit(Step::step_ready, Phase::ready)
            .onEntry([this](const auto&) { note("loading"); });
        // Filtered and unfiltered actions are interleaved on purpose: if the machine ran all
        // unfiltered ones first, any2 would come before by_ready and the expected lists would not
        // match.
        machine.configure(Phase::ready)
            .permitReentry(Step::step_refresh)
            .permitReentry(Step::step_chat)
            .onEntry([this](const auto&) { note("any1"); })
            .onEntryFrom(Step::step_ready, [this](const auto&) { note("by_ready"); })
            .onEntry([this](const auto&) { note("any2"); })
            .onEntryFrom(Step::step_refresh, [this](const auto&) { note("by_refresh"); })
            .onEntryFrom(chat,
                         [this](const std::string& line, const auto&) { note("chat:" + line); });
    }

    // The state is read when the action runs, so "any1@ready" proves that the machine had already
    // left loading by then.
    void note(const std::string& what) {
        effects.push_back(what + "@" + std::string(enumName(machine.state())));
    }
};

// Each row fires its triggers on a new machine and compares the final state and the whole effect
// list. In the re-entry row, refresh leaves ready for ready, so any1 and any2 run again, but
// by_refresh replaces by_ready.
TEST(StateMachine, RunsMatchingEntryActionsInRegistrationOrder) {
    struct Row {
        const char* name;
        std::vector<Step> fired;
        Phase state;
        std::vector<std::string> effects;
    };
    const Row rows[] = {
        {"nothing fired runs nothing", {}, Phase::idle, {}},
        {"entry without actions", {Step::step_load}, Phase::loading, {"loading@loading"}},
        {"entry by trigger",
         {Step::step_load, Step::step_ready},
         Phase::ready,
         {"loading@loading", "any1@ready", "by_ready@ready", "any2@ready"}},
        {"re-entry runs its own filter",
         {Step::step_load, Step::step_ready, Step::step_refresh},
         Phase::ready,
         {"loading@loading", "any1@ready", "by_ready@ready", "any2@ready", "any1@ready",
          "any2@ready", "by_refresh@ready"}},
        {"unpermitted trigger changes nothing",
         {Step::step_ready, Step::step_refresh},
         Phase::idle,
         {}},
    };
    for (const auto& row : rows) {
        Fixture f;
        // An empty hook takes the place of the default one, which would log a warning in the row
        // with unpermitted triggers.
        f.machine.onUnhandledTrigger([](Phase, Step) {});
        for (const auto step : row.fired) {
            f.machine.fire(step);
        }
        EXPECT_EQ(f.machine.state(), row.state) << row.name;
        EXPECT_TRUE(f.machine.isInState(row.state)) << row.name;
        EXPECT_EQ(f.effects, row.effects) << row.name;
    }
}

// A fire from inside an entry action is not queued. The inner call moves to ready and runs all of
// ready's actions before it returns, so "after" and "last", though registered on loading, already
// see ready.
TEST(StateMachine, NestedFireRunsAtOnceAfterTheStateIsSet) {
    Fixture f;
    std::vector<Machine::TransitionType> seen;
    // Configuring a state a second time adds to it: the fixture's own "loading" action still runs
    // first.
    f.machine.configure(Phase::loading)
        .onEntry([&](const auto& t) {
            seen.push_back(t);
            f.note("before");
            f.machine.fire(Step::step_ready);
            f.note("after");
        })
        .onEntry([&](const auto&) { f.note("last"); });
    // Runs during the nested fire, after the loading action has stored its own transition, hence
    // idle to loading at index 0 and loading to ready at index 1.
    f.machine.configure(Phase::ready).onEntry([&](const auto& t) { seen.push_back(t); });

    f.machine.fire(Step::step_load);

    const std::vector<std::string> expected{"loading@loading", "before@loading", "any1@ready",
                                            "by_ready@ready",  "any2@ready",     "after@ready",
                                            "last@ready"};
    EXPECT_EQ(f.effects, expected);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].source, Phase::idle);
    EXPECT_FALSE(seen[0].isReentry());
    EXPECT_EQ(seen[1].source, Phase::loading);
    EXPECT_EQ(seen[1].destination, Phase::ready);
    EXPECT_EQ(seen[1].trigger, Step::step_ready);
}

// Neither chat nor a second load is permitted in loading. Both reach the hook as a state and
// trigger pair, and they leave the state and the effects as they were.
TEST(StateMachine, UnhandledTriggerReachesTheHookOnly) {
    Fixture f;
    std::vector<std::pair<Phase, Step>> hooked;
    f.machine.onUnhandledTrigger([&](Phase s, Step t) { hooked.emplace_back(s, t); });
    f.machine.fire(Step::step_load);
    f.machine.fire(chat, "early");
    f.machine.fire(Step::step_load);

    EXPECT_EQ(f.machine.state(), Phase::loading);
    const std::vector<std::pair<Phase, Step>> expected{{Phase::loading, Step::step_chat},
                                                       {Phase::loading, Step::step_load}};
    EXPECT_EQ(hooked, expected);
    EXPECT_EQ(f.effects, std::vector<std::string>{"loading@loading"});
    // canFire answers for the current state, which is loading: load has no transition there, ready
    // has one.
    EXPECT_FALSE(f.machine.canFire(Step::step_load));
    EXPECT_TRUE(f.machine.canFire(Step::step_ready));
}

TEST(StateMachine, DefaultUnhandledHookLogsAWarningWithNames) {
    std::vector<std::pair<log::Level, std::string>> lines;
    log::setSink([&](log::Level level, std::string_view line) {
        lines.emplace_back(level, std::string(line));
    });
    Fixture f;
    f.machine.fire(Step::step_refresh);
    // Reset before the assertions, because a failing ASSERT returns at once and would leave a sink
    // that refers to the dead `lines`.
    log::setSink({});

    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first, log::Level::Warning);
    EXPECT_NE(lines[0].second.find("step_refresh"), std::string::npos);
    EXPECT_NE(lines[0].second.find("idle"), std::string::npos);
    EXPECT_EQ(f.machine.state(), Phase::idle);
}

TEST(StateMachine, ParameterisedTriggerHandsItsArgumentToItsActionsOnly) {
    std::vector<std::string> warnings;
    log::setSink([&](log::Level, std::string_view line) { warnings.emplace_back(line); });
    Fixture f;
    f.machine.fire(Step::step_load);
    f.machine.fire(Step::step_ready);
    // Drops the four entries made on the way to ready, so the expected list starts with the chat
    // trigger.
    f.effects.clear();

    f.machine.fire(chat, "hello");
    f.machine.fire(Step::step_refresh);
    f.machine.fire(Step::step_chat);  // no argument: the typed action is skipped
    log::setSink({});

    const std::vector<std::string> expected{"any1@ready", "any2@ready", "chat:hello@ready",
                                            "any1@ready", "any2@ready", "by_refresh@ready",
                                            "any1@ready", "any2@ready"};
    EXPECT_EQ(f.effects, expected);
    // Only the bare step_chat warns, as its typed action had no string to receive.
    EXPECT_EQ(warnings.size(), 1u);
}

TEST(EnumNames, NamesMembersAndDescribesTheRest) {
    EXPECT_EQ(enumName(Step::step_load), "step_load");
    EXPECT_EQ(enumName(Step::step_chat), "step_chat");
    // Steps run from 0 to 3, so 4 is the first value past the end and -1 lies below the start.
    // Both must give an empty name and not index the array.
    EXPECT_EQ(enumName(static_cast<Step>(4)), "");
    EXPECT_EQ(enumName(static_cast<Step>(-1)), "");
    EXPECT_EQ(describe(Phase::ready), "ready");
    // Without a name, describe prints the underlying number, so its text is not empty even for a
    // value outside the enum.
    EXPECT_EQ(describe(static_cast<Phase>(7)), "7");
    EXPECT_EQ(describe(Unnamed::b), "1");
}

// A door written as one table: closing from open and from locked lead to the
// same state with different actions; a knock re-enters open with a visitor.
struct DoorOwner {
    using D = rows::Door;
    using K = rows::Knock;
    using Row = fsm::Row<DoorOwner, D, K>;

    StateMachine<D, K> machine{D::new_};
    std::vector<std::string> effects;

    DoorOwner() {
        // The table is static and shared by all owners, so it holds member pointers, and the
        // object to call them on is given to addRows. The fourth column may be left out, and the
        // functions may take nothing, the transition, or an argument plus the transition.
        static const Row kRows[] = {
            {D::new_, K::door_close, D::closed},
            {D::closed, K::door_open, D::open, &DoorOwner::opened},
            {D::open, K::door_close, D::closed, &DoorOwner::closedFrom},
            {D::locked, K::door_close, D::closed, &DoorOwner::unlocked},
            {D::closed, K::door_lock, D::locked},
            {D::open, K::door_knock, D::open, &DoorOwner::visitor},
        };
        machine.addRows(kRows, *this);
        // Records the refusal among the effects, so its place between the other actions is checked
        // as well.
        machine.onUnhandledTrigger([this](D s, K t) {
            effects.push_back("unhandled " + describe(t) + " in " + describe(s));
        });
    }

    void opened() { effects.push_back("opened"); }
    // The suffix needs source and destination to be equal. Closing from open gives "closed from
    // open" without it.
    void closedFrom(const StateMachine<D, K>::TransitionType& t) {
        effects.push_back("closed from " + describe(t.source) + (t.isReentry() ? " again" : ""));
    }
    void unlocked() { effects.push_back("unlocked"); }
    // Needs the visitor's name, so it can run only when the knock is fired through a trigger that
    // carries a string.
    void visitor(const std::string& who, const StateMachine<D, K>::TransitionType& t) {
        effects.push_back(who + " knocks at " + describe(t.destination));
    }
};

// The door goes from new_ to closed, open, open again for two knocks, closed, locked, and closed
// at the end. Opening while locked is refused and leaves it locked, so the last close runs
// unlocked and not closedFrom.
TEST(StateMachineRows, EachRowRunsItsOwnActionOnlyOnItsOwnTransition) {
    using D = rows::Door;
    using K = rows::Knock;
    const TriggerWithParameter<K, std::string> knock(K::door_knock);
    std::vector<std::string> warnings;
    log::setSink([&](log::Level, std::string_view line) { warnings.emplace_back(line); });
    DoorOwner door;
    door.machine.fire(K::door_close);  // a row without an action only moves
    door.machine.fire(K::door_open);
    door.machine.fire(knock, "ann");
    door.machine.fire(K::door_knock);  // no visitor: the typed action is skipped
    door.machine.fire(K::door_close);
    door.machine.fire(K::door_lock);
    door.machine.fire(K::door_open);
    door.machine.fire(K::door_close);
    log::setSink({});

    const std::vector<std::string> expected{"opened", "ann knocks at open", "closed from open",
                                            "unhandled door_open in locked", "unlocked"};
    EXPECT_EQ(door.effects, expected);
    EXPECT_EQ(door.machine.state(), D::closed);
    // The refused door_open goes to the owner's hook, so the single warning belongs to the knock
    // without a visitor.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("door_knock"), std::string::npos);
}

TEST(EnumNames, OneListDeclaresTheMembersAndTheirNames) {
    EXPECT_EQ(enumName(rows::Door::closed), "closed");
    EXPECT_EQ(enumName(rows::Door::new_), "new");  // a keyword-like member loses its underscore
    EXPECT_EQ(enumName(rows::Knock::door_knock), "door_knock");
    EXPECT_EQ(EnumNames<rows::Knock>::value.size(), 4u);
    EXPECT_EQ(static_cast<int>(rows::Door::locked), 2);
}

}  // namespace
}  // namespace quorva::fsm
