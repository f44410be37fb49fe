/*
 * Keeps an ordered list of methods bound to weak component targets and runs them with an event's
 * argument.
 */
#include "platform/ui/WiredCalls.h"

namespace quorva::ui {

void WiredCalls::add(engine::Component& target, MethodFn method, std::string label) {
    calls_.push_back({engine::Ref<engine::Component>(target), std::move(method), std::move(label)});
}

void WiredCalls::invoke(const EventArg& arg) const {
    const std::vector<Call> calls = calls_;  // a call may rewire
    for (const Call& c : calls) {
        // Each target is looked up just before its own call, so one destroyed by an earlier call
        // in this loop is skipped.
        if (engine::Component* t = c.target.get()) {
            c.method(*t, arg);
        }
    }
}

void WiredCalls::remap(const engine::CloneMap& map) {
    for (Call& c : calls_) {
        c.target = map.map(c.target);
    }
}

std::vector<std::string> WiredCalls::labels() const {
    std::vector<std::string> out;
    for (const Call& c : calls_) {
        out.push_back(c.label);
    }
    return out;
}

}  // namespace quorva::ui
