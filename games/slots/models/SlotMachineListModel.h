#pragma once

#include <memory>
#include <vector>

#include "games/slots/models/SlotModelBase.h"
#include "protocol/slots/SlotItems.h"

namespace quorva::games::slots {

using MachineList = std::vector<protocol::slots::MachineItem>;

// The room's machines. The held list stays the same object when it is
// emptied and refilled.
class ISlotMachineListModel {
  public:
    virtual ~ISlotMachineListModel() = default;
    // Appends the machines in order, then dispatches
    // "slot_machine_list_update" with the held list.
    virtual void AddMachineList(const MachineList& machines) = 0;
    virtual std::shared_ptr<MachineList> GetMachineList() const = 0;
    // Empties the held list. No event.
    virtual void ClearMachineList() = 0;
};

class SlotMachineListModel : public ISlotMachineListModel, public SlotModelBase {
  public:
    static constexpr std::string_view UPDATE = "slot_machine_list_update";

    void AddMachineList(const MachineList& machines) override {
        list_->insert(list_->end(), machines.begin(), machines.end());
        announce(UPDATE, list_);
    }
    std::shared_ptr<MachineList> GetMachineList() const override { return list_; }
    void ClearMachineList() override { list_->clear(); }

  private:
    std::shared_ptr<MachineList> list_ = std::make_shared<MachineList>();
};

}  // namespace quorva::games::slots
