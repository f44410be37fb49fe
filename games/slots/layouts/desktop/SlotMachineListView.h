/*
 * Declares the machine list screen, which is both a mediated view and the data source of its own
 * scroller. The owner supplies MachineList and ActionView, calls Init once the references are set,
 * and calls MachineListUpdate when the machines change.
 */
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string_view>

#include "common/context/MediatedView.h"
#include "games/slots/layouts/desktop/SlotMachineCellView.h"
#include "games/slots/models/SlotMachineListModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Scroller.h"

namespace quorva::games::slots {

// The desktop machine list: one row of 150 per machine in a snapping list,
// a close button, and a press on a row to join that machine.
class SlotMachineListView : public common::CloneableView<SlotMachineListView>,
                            public ui::ScrollerDataSource {
  public:
    using Action = std::function<void(std::string_view, const std::any&)>;

    // The action names are the contract with the mediator, which compares them to choose between
    // closing and joining.
    static constexpr std::string_view CLOSE_BUTTON_CLICK = "close_button_click";
    static constexpr std::string_view JOIN_SLOT_MACHINE_CLICK = "join_slot_machine_click";
    static constexpr float kRowSize = 150;

    void Init();
    void OnCloseButton();
    void MachineListUpdate();
    void CellMachineClicked(const protocol::slots::MachineItem& machineItem);

    int cellCount(ui::Scroller& scroller) override;
    float cellSize(ui::Scroller& scroller, int dataIndex) override;
    // Returns null for an index outside the list or when there is no row template.
    ui::ScrollerCell* cellView(ui::Scroller& scroller, int dataIndex,
                               std::int64_t cellIndex) override;

    engine::Ref<ui::Scroller> scroller;
    // Template for the rows; Init hides it.
    engine::Ref<SlotMachineCellView> SlotMachineCellPrefab;
    engine::Ref<ui::Button> CloseButton;
    // Shared with the model, not a copy of the machines. Null is allowed and shows no rows.
    engine::NotCopied<std::shared_ptr<slots::MachineList>> MachineList;
    engine::NotCopied<Action> ActionView;

  private:
    void raise(std::string_view action, const std::any& data = {});
};

}  // namespace quorva::games::slots
