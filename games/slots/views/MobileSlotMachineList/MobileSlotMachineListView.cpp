/*
 * Slides a panel of machine rows into place and turns taps on it into events. Init starts the
 * slide, fills the title and sends the request to hide the room's bottom bar. The scroller then
 * pulls rows through cellCount, cellSize and cellView, which all rest on the shared MachineList.
 * Picks and closing leave through the view's own dispatcher, where the mediator listens. The list
 * and the models have to be set before Init runs.
 */
#include "games/slots/views/MobileSlotMachineList/MobileSlotMachineListView.h"

#include <string>

#include "common/behaviours/AnchorsToCorners.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/tween/NodeTweens.h"
#include "platform/ui/RichText.h"

namespace quorva::games::slots {

void MobileSlotMachineListView::onUpdate() {
    // Tweens advance only here, so without a scene the slide stands still and its completion does
    // not run.
    if (tweener_.get() && scene() != nullptr) {
        tweener_.get()->update(scene()->clock().deltaTime());
    }
}

void MobileSlotMachineListView::click() {
    if (soundModel) {
        soundModel->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
    }
}

void MobileSlotMachineListView::Init() {
    isClose = false;
    // Must come before the slide below, which dereferences the tweener.
    tweener_ = std::make_shared<tween::Tweener>();
    if (SlotMachineCellViewPrefab) {
        // The row prefab serves as a template and stays hidden; cellView switches on each row made
        // from it.
        SlotMachineCellViewPrefab->gameObject().setActive(false);
    }
    if (myScroller) {
        myScroller->setDataSource(this);
    }
    if (Machine && OpenPos) {
        tween::moveLocal(*tweener_.get(), *Machine, OpenPos->localPosition(), kSlideSeconds,
                         tween::Options{}.withCompletion([this] {
                             if (auto* fit = Machine->getComponent<common::AnchorsToCorners>()) {
                                 fit->FitAnchors();
                             }
                             // Handlers are attached once the panel has arrived, so a press during
                             // the opening slide cannot start the closing one through them. Both
                             // buttons share one handler.
                             for (auto* button : {&BtnClose, &BtnBG}) {
                                 if (*button) {
                                     (*button)->onClick.replace([this] { BtnCloseOnClick(); });
                                 }
                             }
                         }));
    }
    const auto machine = slotModel ? slotModel->GetMachineItem() : nullptr;
    if (TxtMachineID) {
        // The id is escaped so that markup characters in it show as plain text. Without a machine
        // or an id the title is just "Machine #".
        TxtMachineID->setText("Machine #" +
                              ui::escapeRichText(machine ? machine->MachineId.value_or("") : ""));
    }
    viewDispatcher().dispatch(SHOW_ROOM_BOTTOM, false);
}

int MobileSlotMachineListView::cellCount(ui::Scroller&) {
    // A missing list counts as 0 rows, so the range check in cellView rejects each index before
    // the list is dereferenced.
    return MachineList.get() ? static_cast<int>(MachineList.get()->size()) : 0;
}

float MobileSlotMachineListView::cellSize(ui::Scroller&, int) {
    return kRowSize;
}

ui::ScrollerCell* MobileSlotMachineListView::cellView(ui::Scroller& scroller, int dataIndex,
                                                      std::int64_t cellIndex) {
    if (!SlotMachineCellViewPrefab || dataIndex < 0 || dataIndex >= cellCount(scroller)) {
        return nullptr;
    }
    ui::ScrollerCell* cell = scroller.getCell(SlotMachineCellViewPrefab->gameObject());
    auto* row =
        cell != nullptr ? cell->gameObject().getComponent<MobileSlotMachineCellView>() : nullptr;
    if (row == nullptr) {
        return cell;
    }
    cell->gameObject().setActive(true);
    // Name, handler, data and colour are set on every call, so a row does not depend on what it
    // showed before.
    cell->gameObject().setName("Row_" + std::to_string(dataIndex));
    row->CellMachineClicked = [this](const protocol::slots::MachineItem& m) {
        CellMachineClicked(m);
    };
    row->SetData((*MachineList.get())[static_cast<std::size_t>(dataIndex)]);
    row->SetColor(cellIndex);
    return cell;
}

void MobileSlotMachineListView::CellMachineClicked(const protocol::slots::MachineItem& m) {
    click();
    const bool watcher = slotModel && slotModel->IsSpectator();
    const auto state = stateModel ? stateModel->GameState() : 0;
    // A player in state 3 hears the click and goes no further, while a spectator in state 3 gets
    // through. With no state model the state reads as 0, which lets the pick pass.
    if (!watcher && state > 2) {
        return;
    }
    // The bar is asked for first, because the mediator answers the join event by removing this
    // list.
    viewDispatcher().dispatch(SHOW_ROOM_BOTTOM, true);
    viewDispatcher().dispatch(JOIN_SLOT_MACHINE_CLICK, m);
}

void MobileSlotMachineListView::MachineListUpdate(const std::shared_ptr<slots::MachineList>&) {
    if (myScroller) {
        myScroller->reload(0);
    }
    if (Cover) {
        Cover->setActive(false);
    }
}

void MobileSlotMachineListView::BtnCloseOnClick() {
    if (isClose) {
        return;
    }
    click();
    // Set before the slide starts, so a second press during its half second returns at once,
    // without a sound.
    isClose = true;
    if (BtnClose && SpriteOn) {
        if (auto* image = BtnClose->gameObject().getComponent<ui::Image>()) {
            image->setSprite(SpriteOn);
        }
    }
    if (Machine && ClosePos && tweener_.get()) {
        tween::moveLocal(*tweener_.get(), *Machine, ClosePos->localPosition(), kSlideSeconds,
                         tween::Options{}.withCompletion(
                             [this] { viewDispatcher().dispatch(CLOSE_BUTTON_CLICK); }));
    } else {
        // With no slide to wait for, the close event goes out at once.
        viewDispatcher().dispatch(CLOSE_BUTTON_CLICK);
    }
    viewDispatcher().dispatch(SHOW_ROOM_BOTTOM, true);
}

}  // namespace quorva::games::slots
