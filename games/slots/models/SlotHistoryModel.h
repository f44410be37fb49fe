/*
 * Keeps a bounded list of recent spins. Add pushes at the front and trims at the back before it
 * dispatches, so a listener reads the finished list through HistoryList. Entries are shared and
 * const: one that a reader still holds outlives its removal from the list.
 */
#pragma once

#include <deque>
#include <memory>

#include "games/slots/models/SlotModelBase.h"
#include "protocol/slots/SlotItems.h"

namespace quorva::games::slots {

using HistoryEntry = std::shared_ptr<const protocol::slots::HistoryItem>;

// The ten newest spins, newest first.
class ISlotHistoryModel {
  public:
    virtual ~ISlotHistoryModel() = default;
    virtual const std::deque<HistoryEntry>& HistoryList() const = 0;
    // Puts the spin first, drops the oldest beyond ten, then dispatches
    // "slot_history_update" without payload.
    virtual void Add(protocol::slots::HistoryItem item) = 0;
};

class SlotHistoryModel : public ISlotHistoryModel {
  public:
    static constexpr std::string_view HISTORY_UPDATE = "slot_history_update";
    static constexpr std::size_t LIMIT = 10;

    void inject(ioc::Injector& injector) { dispatcher = injector.get<ioc::EventDispatcher>(); }

    const std::deque<HistoryEntry>& HistoryList() const override { return history_; }
    void Add(protocol::slots::HistoryItem item) override {
        history_.push_front(std::make_shared<const protocol::slots::HistoryItem>(std::move(item)));
        // One removal is enough, since a call adds one entry: ten held spins become eleven, then
        // ten again.
        if (history_.size() > LIMIT) {
            history_.pop_back();
        }
        // Without a dispatcher, as before inject, the spin is still stored and no event goes out.
        if (dispatcher) {
            dispatcher->dispatch(HISTORY_UPDATE);
        }
    }

    std::shared_ptr<ioc::EventDispatcher> dispatcher;

  private:
    std::deque<HistoryEntry> history_;
};

}  // namespace quorva::games::slots
