/*
 * Serves as the data source of a scroller: it reports the row count and height and fills a cell
 * for each index the scroller asks for. MachineListUpdate makes the scroller ask again after the
 * list has changed. Row presses and the close button both leave through raise.
 */
#include "games/slots/layouts/desktop/SlotMachineListView.h"

#include <string>

#include "platform/engine/GameObject.h"

namespace quorva::games::slots {

void SlotMachineListView::Init() {
    if (SlotMachineCellPrefab) {
        // The template itself must not show as a row; cellView switches its copies on.
        SlotMachineCellPrefab->gameObject().setActive(false);
    }
    if (CloseButton) {
        CloseButton->onClick.replace([this] { OnCloseButton(); });
    }
    if (scroller) {
        scroller->setDataSource(this);
        scroller->setSnapping(true);
    }
}

void SlotMachineListView::OnCloseButton() {
    raise(CLOSE_BUTTON_CLICK);
}

void SlotMachineListView::MachineListUpdate() {
    if (scroller) {
        scroller->reload(0);
    }
}

void SlotMachineListView::CellMachineClicked(const protocol::slots::MachineItem& machineItem) {
    raise(JOIN_SLOT_MACHINE_CLICK, machineItem);
}

int SlotMachineListView::cellCount(ui::Scroller&) {
    // A list not yet supplied counts as zero rows.
    return MachineList.get() ? static_cast<int>(MachineList.get()->size()) : 0;
}

float SlotMachineListView::cellSize(ui::Scroller&, int) {
    return kRowSize;
}

ui::ScrollerCell* SlotMachineListView::cellView(ui::Scroller& list, int dataIndex, std::int64_t) {
    // The bound also covers a null list, since its count is 0 and no index passes. With three
    // machines, indexes 0 to 2 pass and 3 returns null.
    if (!SlotMachineCellPrefab || dataIndex < 0 || dataIndex >= cellCount(list)) {
        return nullptr;
    }
    ui::ScrollerCell* cell = list.getCell(SlotMachineCellPrefab->gameObject());
    auto* row = cell != nullptr ? cell->gameObject().getComponent<SlotMachineCellView>() : nullptr;
    if (row == nullptr) {
        return cell;
    }
    cell->gameObject().setActive(true);
    cell->gameObject().setName("Row_" + std::to_string(dataIndex));
    // Set on every fill, because a row does not bring a callback from the template.
    row->CellMachineClicked = [this](const protocol::slots::MachineItem& m) {
        CellMachineClicked(m);
    };
    row->SetData((*MachineList.get())[static_cast<std::size_t>(dataIndex)]);
    return cell;
}

void SlotMachineListView::raise(std::string_view action, const std::any& data) {
    const Action& act = ActionView;
    if (act) {
        act(action, data);
    }
}

}  // namespace quorva::games::slots
