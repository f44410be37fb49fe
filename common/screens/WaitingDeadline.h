#pragma once

#include <memory>
#include <vector>

#include "common/context/ContextViewObject.h"
#include "common/context/ReplyDeadline.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Injector.h"

namespace quorva::common {

// The answer deadline of whatever a context waits for behind its waiting
// overlay ("WaitingPrefab"): a ReplyDeadline runs from the overlay's add (or
// from Start, for a context whose overlay also stands for waits that end by
// themselves) to its removal. When it runs out, noAnswer() runs once for that
// wait; by default it removes the overlay and tells the player
// ReplyDeadline::NO_ANSWER in a message box. A context binds it as a singleton
// and has it made when it starts.
class WaitingDeadline {
  public:
    WaitingDeadline() = default;
    virtual ~WaitingDeadline();
    WaitingDeadline(const WaitingDeadline&) = delete;
    WaitingDeadline& operator=(const WaitingDeadline&) = delete;

    void inject(ioc::Injector& injector);
    // Starts the deadline of a wait behind the overlay, unless one runs.
    void Start();
    // Whether a wait of this context has run out.
    bool Expired() const { return expired_; }

  protected:
    // False: only Start starts the deadline, not every add of the overlay.
    virtual bool startsWithEveryWait() const { return true; }
    virtual void noAnswer();
    ioc::EventDispatcher& dispatcher() { return *dispatcher_; }
    void removeWaiting();

  private:
    void expire();

    std::shared_ptr<ioc::EventDispatcher> dispatcher_;
    std::shared_ptr<ContextViewObject> contextView_;
    std::vector<ioc::ListenerId> listeners_;
    ReplyDeadline deadline_;
    bool expired_ = false;
};

}  // namespace quorva::common
