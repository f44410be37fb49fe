#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/fsm/EnumNames.h"
#include "platform/log/Log.h"

namespace quorva::fsm {

// Text of an enumeration value for log lines: its name when the enumeration
// has a name table, else its number.
template <class E>
std::string describe(E e) {
    if constexpr (NamedEnum<E>) {
        const auto name = enumName(e);
        if (!name.empty()) {
            return std::string(name);
        }
    }
    return std::to_string(static_cast<long long>(e));
}

template <class State, class Trigger>
struct Transition {
    State source;
    State destination;
    Trigger trigger;

    bool isReentry() const { return source == destination; }
};

// A trigger that carries one argument of type Arg to the entry actions
// registered for it.
template <class Trigger, class Arg>
class TriggerWithParameter {
  public:
    constexpr explicit TriggerWithParameter(Trigger trigger) : trigger_(trigger) {}
    constexpr Trigger trigger() const { return trigger_; }

  private:
    Trigger trigger_;
};

// What a row of a machine's table runs after it has set the state: a member
// function of the machine's owner taking nothing, the transition, the
// trigger's argument, or the argument and the transition. An action that takes
// an argument is skipped with a warning when its trigger was fired without an
// argument of that type.
template <class Owner, class State, class Trigger>
class Action {
  public:
    using TransitionType = Transition<State, Trigger>;
    using Run = std::function<void(Owner&, const TransitionType&, const std::any*)>;

    Action() = default;
    Action(void (Owner::*f)())
        : run_([f](Owner& owner, const TransitionType&, const std::any*) { (owner.*f)(); }) {}
    Action(void (Owner::*f)(const TransitionType&))
        : run_([f](Owner& owner, const TransitionType& t, const std::any*) { (owner.*f)(t); }) {}
    template <class Arg>
    Action(void (Owner::*f)(const Arg&))
        : run_(typed<Arg>(
              [f](Owner& owner, const Arg& arg, const TransitionType&) { (owner.*f)(arg); })) {}
    template <class Arg>
    Action(void (Owner::*f)(const Arg&, const TransitionType&))
        : run_(typed<Arg>([f](Owner& owner, const Arg& arg, const TransitionType& t) {
              (owner.*f)(arg, t);
          })) {}

    explicit operator bool() const { return static_cast<bool>(run_); }
    const Run& run() const { return run_; }

  private:
    template <class Arg, class F>
    static Run typed(F action) {
        return [action](Owner& owner, const TransitionType& t, const std::any* arg) {
            const Arg* value = arg != nullptr ? std::any_cast<Arg>(arg) : nullptr;
            if (value == nullptr) {
                log::warning("StateMachine entry by " + describe(t.trigger) +
                             " skipped: the trigger carries no argument of its type");
                return;
            }
            action(owner, *value, t);
        };
    }

    Run run_;
};

// One row of a machine's table: in state `from`, `trigger` leads to `to`,
// and `action` (if any) runs once the state is set. A row whose `to` is its
// `from` is a re-entry. A machine written as one table of rows reads as its
// own documentation.
template <class Owner, class State, class Trigger>
struct Row {
    State from;
    Trigger trigger;
    State to;
    Action<Owner, State, Trigger> action{};
};

// A synchronous state machine over two enumerations.
//
// Firing a trigger the current state permits sets the state first, then runs
// the destination's matching entry actions (those for any entry and those for
// entry by exactly this trigger) in registration order. A trigger fired from
// inside an entry action is processed at once, nested; the outer action then
// resumes, and the outer entry's remaining actions still run. A trigger the
// state does not permit only reaches the unhandled-trigger hook.
template <class State, class Trigger>
class StateMachine {
  public:
    using TransitionType = Transition<State, Trigger>;
    using EntryAction = std::function<void(const TransitionType&)>;
    using UnhandledHook = std::function<void(State, Trigger)>;

    class StateConfiguration {
      public:
        // Trigger leads from this state to destination. A second permit for
        // the same trigger replaces the first.
        StateConfiguration& permit(Trigger trigger, State destination) {
            data().permits[trigger] = destination;
            return *this;
        }
        // Trigger leaves the state as it is and runs its entry actions again.
        StateConfiguration& permitReentry(Trigger trigger) { return permit(trigger, state_); }
        // Runs on every entry.
        StateConfiguration& onEntry(EntryAction action) {
            return addEntry(std::nullopt,
                            [action = std::move(action)](const TransitionType& t, const std::any*) {
                                action(t);
                            });
        }
        // Runs only on entry by this trigger.
        StateConfiguration& onEntryFrom(Trigger trigger, EntryAction action) {
            return addEntry(trigger, [action = std::move(action)](const TransitionType& t,
                                                                  const std::any*) { action(t); });
        }
        // Runs only on entry by this trigger and receives its argument. When the
        // trigger was fired without an argument of that type, the action is
        // skipped with a warning.
        template <class Arg, class F>
        requires std::invocable<F&, const Arg&, const TransitionType&> StateConfiguration&
        onEntryFrom(const TriggerWithParameter<Trigger, Arg>& trigger, F action) {
            return addEntry(trigger.trigger(), [action = std::move(action)](const TransitionType& t,
                                                                            const std::any* arg) {
                const Arg* value = arg != nullptr ? std::any_cast<Arg>(arg) : nullptr;
                if (value == nullptr) {
                    log::warning("StateMachine entry by " + describe(t.trigger) +
                                 " skipped: the trigger carries no argument of its type");
                    return;
                }
                action(*value, t);
            });
        }

      private:
        friend class StateMachine;
        StateConfiguration(StateMachine& machine, State state)
            : machine_(&machine), state_(state) {}

        auto& data() { return machine_->states_[state_]; }
        StateConfiguration& addEntry(
            std::optional<Trigger> trigger,
            std::function<void(const TransitionType&, const std::any*)> run) {
            data().entries.push_back(Entry{trigger, std::nullopt, std::move(run)});
            return *this;
        }

        StateMachine* machine_;
        State state_;
    };

    // Starts in initial without running any entry action.
    explicit StateMachine(State initial) : state_(initial) {}

    StateConfiguration configure(State state) { return StateConfiguration(*this, state); }

    // Adds a table of rows whose actions run on `owner`: each row permits its
    // trigger and runs its action only on that transition (from that source,
    // by that trigger), after the entry actions registered before it.
    template <class Rows, class Owner>
    void addRows(const Rows& rows, Owner& owner) {
        for (const Row<Owner, State, Trigger>& row : rows) {
            auto& data = states_[row.from];
            data.permits[row.trigger] = row.to;
            if (row.action) {
                states_[row.to].entries.push_back(Entry{
                    row.trigger, row.from,
                    [run = row.action.run(), &owner](const TransitionType& t, const std::any* arg) {
                        run(owner, t, arg);
                    }});
            }
        }
    }

    State state() const { return state_; }
    bool isInState(State state) const { return state_ == state; }
    // True when the current state permits the trigger.
    bool canFire(Trigger trigger) const { return destinationOf(trigger).has_value(); }

    // Replaces the hook for triggers the current state does not permit. The
    // default logs a warning.
    void onUnhandledTrigger(UnhandledHook hook) { unhandled_ = std::move(hook); }

    void fire(Trigger trigger) { fireWith(trigger, nullptr); }

    template <class Arg>
    void fire(const TriggerWithParameter<Trigger, Arg>& trigger,
              std::type_identity_t<Arg> argument) {
        const std::any boxed(std::move(argument));
        fireWith(trigger.trigger(), &boxed);
    }

  private:
    struct Entry {
        std::optional<Trigger> trigger;
        std::optional<State> source;  // a row's action runs only from its row's source
        std::function<void(const TransitionType&, const std::any*)> run;
    };
    struct StateData {
        std::map<Trigger, State> permits;
        std::vector<Entry> entries;
    };

    std::optional<State> destinationOf(Trigger trigger) const {
        const auto state = states_.find(state_);
        if (state == states_.end()) {
            return std::nullopt;
        }
        const auto permit = state->second.permits.find(trigger);
        if (permit == state->second.permits.end()) {
            return std::nullopt;
        }
        return permit->second;
    }

    void fireWith(Trigger trigger, const std::any* argument) {
        const auto destination = destinationOf(trigger);
        if (!destination) {
            if (unhandled_) {
                unhandled_(state_, trigger);
            } else {
                log::warning("StateMachine unhandled trigger " + describe(trigger) + " in state " +
                             describe(state_));
            }
            return;
        }
        const TransitionType transition{state_, *destination, trigger};
        state_ = *destination;
        // Copied so that actions may configure the machine while it runs them.
        std::vector<std::function<void(const TransitionType&, const std::any*)>> actions;
        for (const auto& entry : states_[*destination].entries) {
            if ((!entry.trigger || *entry.trigger == trigger) &&
                (!entry.source || *entry.source == transition.source)) {
                actions.push_back(entry.run);
            }
        }
        for (const auto& action : actions) {
            action(transition, argument);
        }
    }

    State state_;
    std::map<State, StateData> states_;
    UnhandledHook unhandled_;
};

}  // namespace quorva::fsm
