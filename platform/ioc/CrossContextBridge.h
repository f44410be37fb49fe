#pragma once

#include <memory>
#include <set>
#include <vector>

#include "platform/ioc/Event.h"
#include "platform/ioc/EventKey.h"

namespace quorva::ioc {

class EventDispatcher;

// One set of event names for the application. A dispatch of a bound name on
// any attached dispatcher is delivered once by every attached dispatcher, the
// sender included. Names stay bound until unbound, whoever bound them.
class CrossContextBridge {
  public:
    CrossContextBridge() = default;
    CrossContextBridge(const CrossContextBridge&) = delete;
    CrossContextBridge& operator=(const CrossContextBridge&) = delete;
    ~CrossContextBridge();

    // Both are idempotent.
    void bind(EventKeyView name);
    void unbind(EventKeyView name);
    bool isBound(EventKeyView name) const;

    void attach(const std::shared_ptr<EventDispatcher>& dispatcher);
    void detach(EventDispatcher& dispatcher);

    // Delivers the event by every dispatcher attached when the relay starts
    // and still attached when its turn comes.
    void relay(const Event& event);

  private:
    using Members = std::vector<std::weak_ptr<EventDispatcher>>;
    Members& writableMembers();

    std::set<EventKey, EventKeyLess> names_;
    std::shared_ptr<Members> members_ = std::make_shared<Members>();
};

}  // namespace quorva::ioc
