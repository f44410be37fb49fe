#include "platform/fsm/StateMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorva::fsm {

enum class Phase { idle, loading, ready };
enum class Step { step_load, step_ready, step_refresh, step_chat };
enum class Unnamed { a, b };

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
const TriggerWithParameter<Step, std::string> chat(Step::step_chat);

// idle -load-> loading -ready-> ready; ready re-enters on refresh and chat.
// Every entry action writes its name and the state it sees to `effects`.
struct Fixture {
    Machine machine{Phase::idle};
    std::vector<std::string> effects;

    Fixture() {
        machine.configure(Phase::idle).permit(Step::step_load, Phase::loading);
        machine.configure(Phase::loading)
            .permit(Step::step_ready, Phase::ready)
            .onEntry([this](const auto&) { note("loading"); });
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

    void note(const std::string& what) {
        effects.push_back(what + "@" + std::string(enumName(machine.state())));
    }
};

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
        f.machine.onUnhandledTrigger([](Phase, Step) {});
        for (const auto step : row.fired) {
            f.machine.fire(step);
        }
        EXPECT_EQ(f.machine.state(), row.state) << row.name;
        EXPECT_TRUE(f.machine.isInState(row.state)) << row.name;
        EXPECT_EQ(f.effects, row.effects) << row.name;
    }
}

TEST(StateMachine, NestedFireRunsAtOnceAfterTheStateIsSet) {
    Fixture f;
    std::vector<Machine::TransitionType> seen;
    f.machine.configure(Phase::loading)
        .onEntry([&](const auto& t) {
            seen.push_back(t);
            f.note("before");
            f.machine.fire(Step::step_ready);
            f.note("after");
        })
        .onEntry([&](const auto&) { f.note("last"); });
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
    f.effects.clear();

    f.machine.fire(chat, "hello");
    f.machine.fire(Step::step_refresh);
    f.machine.fire(Step::step_chat);  // no argument: the typed action is skipped
    log::setSink({});

    const std::vector<std::string> expected{"any1@ready", "any2@ready", "chat:hello@ready",
                                            "any1@ready", "any2@ready", "by_refresh@ready",
                                            "any1@ready", "any2@ready"};
    EXPECT_EQ(f.effects, expected);
    EXPECT_EQ(warnings.size(), 1u);
}

TEST(EnumNames, NamesMembersAndDescribesTheRest) {
    EXPECT_EQ(enumName(Step::step_load), "step_load");
    EXPECT_EQ(enumName(Step::step_chat), "step_chat");
    EXPECT_EQ(enumName(static_cast<Step>(4)), "");
    EXPECT_EQ(enumName(static_cast<Step>(-1)), "");
    EXPECT_EQ(describe(Phase::ready), "ready");
    EXPECT_EQ(describe(static_cast<Phase>(7)), "7");
    EXPECT_EQ(describe(Unnamed::b), "1");
}

}  // namespace
}  // namespace quorva::fsm
