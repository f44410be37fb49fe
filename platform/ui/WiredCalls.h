#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace quorva::ui {

// The argument an event hands to a wired method.
using EventArg = std::variant<std::monostate, bool, float, int, std::string>;
using MethodFn = std::function<void(engine::Component& target, const EventArg& arg)>;

// Methods a template wired to an event ("Class.Method"), called before the code's listeners.
// Targets are weak: a destroyed target is skipped. Copies point at the copied targets.
class WiredCalls {
  public:
    void add(engine::Component& target, MethodFn method, std::string label);
    void invoke(const EventArg& arg) const;
    void remap(const engine::CloneMap& map);
    std::size_t size() const { return calls_.size(); }
    // "Class.Method" of each call, in order.
    std::vector<std::string> labels() const;

  private:
    struct Call {
        engine::Ref<engine::Component> target;
        MethodFn method;
        std::string label;
    };
    std::vector<Call> calls_;
};

}  // namespace quorva::ui
