#pragma once

#include <deque>
#include <utility>
#include <vector>

#include "platform/videocall/ICall.h"

namespace quorva::videocall {

// The event handlers of one call. deliver() hands each queued event to every
// handler present when the event is reached; a handler removed by an earlier
// one is skipped, and delivery ends as soon as `stopped` turns true.
class CallHandlers {
  public:
    CallHandlerId add(CallEventHandler handler);
    void remove(CallHandlerId id);
    void clear() { handlers_.clear(); }

    void deliver(ICall& sender, std::deque<CallEvent>& queue, const bool& stopped);

  private:
    bool present(CallHandlerId id) const;

    std::vector<std::pair<CallHandlerId, CallEventHandler>> handlers_;
    CallHandlerId next_ = 1;
};

}  // namespace quorva::videocall
