#pragma once

#include "platform/ioc/EventDispatcher.h"

namespace quorva::ioc {

// A mediated view: the screen side of a view and mediator pair. Its private
// dispatcher carries the view's own events (clicks and the like) to its
// mediator.
class View {
  public:
    View() = default;
    View(const View&) = delete;
    View& operator=(const View&) = delete;
    virtual ~View() = default;

    EventDispatcher& viewDispatcher() { return dispatcher_; }

  private:
    EventDispatcher dispatcher_;
};

}  // namespace quorva::ioc
