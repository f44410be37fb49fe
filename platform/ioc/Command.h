#pragma once

#include "platform/ioc/Event.h"

namespace quorva::ioc {

class Context;
class EventDispatcher;
class Injector;

// A command bound to an event key. A fresh instance runs for every dispatch
// of the key; it keeps no state between runs and finishes inside the dispatch.
// A command taking injections declares a public `void inject(Injector&)` that
// calls its base's first.
class Command {
  public:
    virtual ~Command() = default;
    virtual void execute() = 0;

  protected:
    // The context the command is bound in, its dispatcher and injector, and
    // the event that started the command.
    Context& context() const { return *context_; }
    EventDispatcher& dispatcher() const;
    Injector& injector() const;
    const Event& event() const { return *event_; }

  private:
    friend class CommandBinder;
    Context* context_ = nullptr;
    const Event* event_ = nullptr;
};

}  // namespace quorva::ioc
