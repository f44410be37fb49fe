/*
 * Collects message strings in the order they are added and signals each addition. The event
 * carries no text, so a listener has to read the list to find the new last entry.
 */
#pragma once

#include <memory>

#include "games/tienlen/TienLenEvent.h"
#include "games/tienlen/models/ITienLenMessageModel.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Injector.h"

namespace quorva::games::tienlen {

// The message log; never cut.
class TienLenMesssageModel : public ITienLenMessageModel {
  public:
    void inject(ioc::Injector& injector) { dispatcher = injector.get<ioc::EventDispatcher>(); }

    const std::vector<std::string>& MsgList() const override { return list_; }
    // Replaces the whole log without an event, unlike Add.
    void MsgList(std::vector<std::string> list) override { list_ = std::move(list); }
    void Add(std::string msg) override {
        list_.push_back(std::move(msg));
        // Without a dispatcher the message is still kept.
        if (dispatcher) {
            dispatcher->dispatch(TienLenEvent::Events::UPDATE_MESSAGE);
        }
    }

    std::shared_ptr<ioc::EventDispatcher> dispatcher;

  private:
    std::vector<std::string> list_;
};

}  // namespace quorva::games::tienlen
